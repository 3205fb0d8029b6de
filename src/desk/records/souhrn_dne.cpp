// The printed day summary of a daily note.
#include "desk/records/souhrn_dne.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_vzp.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::desk::souhrn {

namespace {

/// The conditions of a section: the workplace, the patient, the day and, when the note has one, the doctor.
struct Rozsah {
  // Each question mark in `podminka` has its value at the same place in `hodnoty`. A caller may
  // add conditions behind it only without further marks, or it must append their values too.
  QString podminka;
  QVariantList hodnoty;
};

// The column names go straight into the statement's text, so callers pass them as fixed literals
// with the alias of their own query; what comes from the note is bound. The day is a half-open
// span: a note written at 14:30 takes rows from 00:00 of its day up to, but not including, 00:00
// of the next, so a row stamped 23:59:59 still counts.
Rozsah rozsah(const TRec_Dekursy &d, const QString &prac, const QString &pac, const QString &den, const QString &icp) {
  Rozsah r;
  const QDate dnes = d.datDekurs.toDate();
  r.podminka = prac + QStringLiteral(" = ? and ") + pac + QStringLiteral(" = ? and ") + den +
               QStringLiteral(" >= ? and ") + den + QStringLiteral(" < ?");
  r.hodnoty = {d.pracoviste, d.pacId, QDateTime(dnes, QTime(0, 0)), QDateTime(dnes.addDays(1), QTime(0, 0))};
  // A note without a doctor puts no condition on that column, so the rows of all doctors for that
  // patient, workplace and day come in.
  if (!d.icp.trimmed().isEmpty()) {
    r.podminka += QStringLiteral(" and ") + icp + QStringLiteral(" = ?");
    r.hodnoty << d.icp.trimmed();
  }
  return r;
}

// Joins the parts that hold more than white space: "A", " ", "B" give "A, B" with no doubled
// comma. The parts kept are not trimmed themselves.
QString spoj(const QStringList &casti) {
  QStringList s;
  for (const QString &c : casti)
    if (!c.trimmed().isEmpty())
      s << c;
  return s.join(QStringLiteral(", "));
}

// Strips only the end of the text; spaces and line breaks at its start or inside it stay.
QString bezKoncovychMezer(QString s) {
  while (!s.isEmpty() && (s.back() == QLatin1Char('\t') || s.back() == QLatin1Char('\n') ||
                          s.back() == QLatin1Char('\r') || s.back() == QLatin1Char(' ')))
    s.chop(1);
  return s;
}

// Overloads under one name let `nazevLeciva` choose the right catalogue by the type of its record
// alone. A further catalogue needs its own overload here.
bool NactiRec(TRec_CisHVL &r) { return NactiRec_CisHVL(r); }
bool NactiRec(TRec_CisIVL &r) { return NactiRec_CisIVL(r); }
bool NactiRec(TRec_CisPZT &r) { return NactiRec_CisPZT(r); }
bool NactiRec(TRec_CisSTO &r) { return NactiRec_CisSTO(r); }

// Looks up the name valid for the code on the given day: `kod` and `datz` are filled in as the key
// before the read, with the time of day cut off. A code not found gives an empty text, not an
// error.
template <class Rec> QString nazevLeciva(const QString &kod, TDateTime den, bool sDoplnkem) {
  Rec r;
  r.kod = kod;
  r.datz = den.datePart();
  if (!NactiRec(r))
    return {};
  // For a record type without a `dop` field this branch is dropped at compile time, so the same
  // template serves catalogues with and without the supplement.
  if constexpr (requires { r.dop; })
    return sDoplnkem ? spoj({r.naz, r.dop}) : r.naz;
  return r.naz;
}


} // namespace

// The function object is created at the first call, so it can be assigned through the returned
// reference even while other static objects are still being set up. It is empty until then, and
// calling an empty one would throw; `pridejZadanky` therefore tests it first.
std::function<QString(const QString &, TDateTime, const QString &)> &textZadanky() {
  static std::function<QString(const QString &, TDateTime, const QString &)> f;
  return f;
}

namespace {

// The drugs of the day's prescriptions, "Rp:" before the first of each prescription.
void pridejLeky(const QSqlDatabase &db, const TRec_Dekursy &d, TSouhrnDne &s) {
  const Rozsah r = rozsah(d, QStringLiteral("rec.pracoviste"), QStringLiteral("rec.pacId"),
                          QStringLiteral("rec.datRecept"), QStringLiteral("rec.icp"));
  // The order by `recId` matters to the loop below: it keeps the drugs of one prescription
  // together, and "Rp:" is decided only by comparing a row with the one before it.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select recLeky.recId, recLeky.poc, recLeky.naz, recLeky.dop, recLeky.ds "
                                               "from ReceptyLeky as recLeky join Recepty as rec on recLeky.recId = "
                                               "rec.id where ") +
                                    r.podminka +
                                    QStringLiteral(" and coalesce(rec.neplatny, 0) = 0 order by recLeky.recId, "
                                                   "recLeky.poradi"),
                                r.hodnoty);
  // Starts as an invalid value, which differs from the first row's id, so the first drug gets its
  // "Rp:". Ids 7, 7, 9 give "Rp:", nothing, "Rp:".
  QVariant predchozi;
  while (q.next()) {
    TLekSouhrnu l;
    l.Rp = q.value(0) != predchozi ? QStringLiteral("Rp:") : QString();
    predchozi = q.value(0);
    // A missing count reads as 0 and, like any count not above zero, is printed as an empty text
    // rather than "0x".
    const int poc = q.value(1).toInt();
    l.Poc = poc > 0 ? QString::number(poc) + QLatin1Char('x') : QString();
    // The trailing blanks go before the dosage is added, so that its comma or line break follows
    // the name directly.
    l.Lek = bezKoncovychMezer(spoj({q.value(2).toString(), q.value(3).toString()}));
    const QString ds = q.value(4).toString();
    // With a count the dosage continues on the line, without one it starts a new line. Name "A",
    // supplement "tbl" and dosage "1-0-1" give "A, tbl, 1-0-1" for a count of 2, and "A, tbl", a
    // line break and "1-0-1" for a count of 0.
    if (!ds.trimmed().isEmpty())
      l.Lek += (poc > 0 ? QStringLiteral(", ") : QStringLiteral("\r\n")) + ds;
    s.leky << l;
  }
}

// The day's billed services with their names.
void pridejVykony(const QSqlDatabase &db, const TRec_Dekursy &d, TSouhrnDne &s) {
  // Workplace, patient and doctor are taken from the document, but the day from the service
  // itself: a document with services of several days gives only those of the note's day.
  const Rozsah r = rozsah(d, QStringLiteral("dok.pracoviste"), QStringLiteral("dok.pacId"), QStringLiteral("vyk.datVyk"),
                          QStringLiteral("dok.icp"));
  // A service is left out when either it or its document is marked invalid; a mark that is null
  // counts as valid.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select vyk.pocet, vyk.kod, vyk.datVyk from PojVykony as vyk join "
                                               "PojDoklady as dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl where ") +
                                    r.podminka +
                                    QStringLiteral(" and coalesce(dok.neplatny, 0) = 0 and coalesce(vyk.neplatny, 0) = 0 "
                                                   "order by vyk.kod"),
                                r.hodnoty);
  while (q.next()) {
    TRec_CisVYK v;
    v.kod = q.value(1).toString();
    // The name is looked up for the day of the service, since catalogue entries are read by code
    // and date.
    v.datz = TDateTime::fromDateTime(q.value(2).toDateTime()).datePart();
    // A code the catalogue does not know still gets its row, with the name left empty.
    s.vykony << TVykonSouhrnu{QString::number(q.value(0).toInt()) + QLatin1Char('x'), q.value(1).toString(),
                              NactiRec_CisVYK(v) ? v.naz : QString()};
  }
}

// The day's billed drugs and materials with their kinds and names.
void pridejLeciva(const QSqlDatabase &db, const TRec_Dekursy &d, TSouhrnDne &s) {
  const Rozsah r = rozsah(d, QStringLiteral("dok.pracoviste"), QStringLiteral("dok.pacId"), QStringLiteral("lec.datLec"),
                          QStringLiteral("dok.icp"));
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select lec.mno, lec.typKod, lec.kod, lec.datLec from PojLeciva as lec "
                                               "join PojDoklady as dok on dok.rok = lec.rok and dok.dokl = lec.dokl "
                                               "where ") +
                                    r.podminka +
                                    QStringLiteral(" and coalesce(dok.neplatny, 0) = 0 and coalesce(lec.neplatny, 0) = 0 "
                                                   "order by lec.typKod, lec.kod"),
                                r.hodnoty);
  // The quantity reads like 1250,000: a decimal comma and no thousands separator.
  QLocale c(QLocale::Czech);
  c.setNumberOptions(QLocale::OmitGroupSeparator);
  while (q.next()) {
    TLecivoSouhrnu l;
    // Three decimal places are printed even for whole numbers: 2.5 reads "2,500x" and 1 reads
    // "1,000x".
    l.Mno = c.toString(q.value(0).toDouble(), 'f', 3) + QLatin1Char('x');
    const QString typ = q.value(1).toString(), kod = q.value(2).toString();
    const TDateTime kdy = TDateTime::fromDateTime(q.value(3).toDateTime());
    if (typ == QLatin1String("1")) {
      l.Kod = QStringLiteral("HVLP - ") + kod;
      l.Naz = nazevLeciva<TRec_CisHVL>(kod, kdy, true);
    } else if (typ == QLatin1String("2")) {
      l.Kod = QStringLiteral("IVLP - ") + kod;
      l.Naz = nazevLeciva<TRec_CisIVL>(kod, kdy, true);
    } else if (typ == QLatin1String("3")) {
      l.Kod = QStringLiteral("PZT - ") + kod;
      l.Naz = nazevLeciva<TRec_CisPZT>(kod, kdy, true);
    } else if (typ == QLatin1String("4")) {
      l.Kod = QStringLiteral("STO - ") + kod;
      l.Naz = nazevLeciva<TRec_CisSTO>(kod, kdy, false);
    }
    // The row goes in whatever its type: one outside "1" to "4" carries its quantity with an empty
    // code and name.
    s.leciva << l;
  }
}

// The texts of the day's requests.
void pridejZadanky(const QSqlDatabase &db, const TRec_Dekursy &d, TSouhrnDne &s) {
  // Requests keep the doctor in `icpZad`, not in `icp` as the other sections do.
  const Rozsah r = rozsah(d, QStringLiteral("zad.pracoviste"), QStringLiteral("zad.pacId"), QStringLiteral("zad.datZad"),
                          QStringLiteral("zad.icpZad"));
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select typ, dataZadanky, datZad from Zadanky as zad where ") + r.podminka +
                                    QStringLiteral(" and coalesce(zad.neplatna, 0) = 0 order by typ"),
                                r.hodnoty);
  while (q.next()) {
    const QString typ = q.value(0).toString();
    QString text;
    // The two fixed types are decided before the installed function is asked, so it is never
    // called for them.
    if (typ == QLatin1String("DESK16_OKB"))
      text = QStringLiteral("OKB Medipont");
    else if (typ == QLatin1String("DESK16_OKBEUC"))
      text = QStringLiteral("OKB Euroclinicum");
    else if (textZadanky())
      text = textZadanky()(typ, TDateTime::fromDateTime(q.value(2).toDateTime()), q.value(1).toString());
    // A request with no text leaves no empty line in the summary, whether no function is installed
    // for it or the function returned nothing.
    if (!text.isEmpty())
      s.zadanky << text;
  }
}

} // namespace

// Sections switched off stay as empty lists. The caller passes the same `posledniDenAnamnezy` for
// the whole run, with the notes ordered by day: only the last day is remembered, so days A, B, A
// would put in the anamneses of A twice.
TSouhrnDne SestavSouhrnDne(const QSqlDatabase &db, const TRec_Dekursy &d, const TVolbySouhrnu &volby,
                           TDateTime &posledniDenAnamnezy) {
  TSouhrnDne s;
  const TDateTime den = d.datDekurs.datePart();
  if (volby.TiskAnamnez && den != posledniDenAnamnezy) {
    // The day is noted before the query, so a day without any anamnesis is not asked for again by
    // its next note.
    posledniDenAnamnezy = den;
    // Only valid anamneses: an anamnesis marked invalid is left out here as in every other section.
    const Rozsah r = rozsah(d, QStringLiteral("pracoviste"), QStringLiteral("pacId"), QStringLiteral("datAnamneza"),
                            QStringLiteral("icp"));
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from Anamnezy where ") + r.podminka +
                                          QStringLiteral(" and coalesce(neplatny, 0) = 0 order by datAnamneza"),
                                  r.hodnoty);
    // Both forms of the text are handed over; the flag says the formatted one is present and is
    // set from that text alone.
    for (const TRec_Anamnezy &a : hx::data::nactiRadky<TRec_Anamnezy>(q))
      s.anamnezy << TAnamnezaSouhrnu{a.datAnamneza, a.textAnamneza, a.textAnamnezaRTF, !a.textAnamnezaRTF.isEmpty()};
  }
  if (volby.TiskReceptu)
    pridejLeky(db, d, s);
  if (volby.TiskVykonu)
    pridejVykony(db, d, s);
  if (volby.TiskLeku)
    pridejLeciva(db, d, s);
  if (volby.TiskZadanek)
    pridejZadanky(db, d, s);
  return s;
}

} // namespace hx::desk::souhrn
