// The frequency limits of codes per patient: the windows of a limit, the lines that count in them (stored and of
// the open document) and the question that lets the user ignore a broken limit.
#include "billing/documents/kontroly_dokladu.h"

#include "core/common/HX_U_FCE_Cisla.h"

#include "codebooks/prices/smlouvy.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/zprava.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>

namespace hx::doklady {

namespace {

// Decides whether a line being entered breaks a frequency limit of its code. The two public checks
// turn a service or medicine line into one RadekKontroly and pass it to kontrola, which goes
// through the limit's windows. For each window pomOFR is cleared and refilled with stored rows
// from SQL, rows of the open document's table and the new line itself; prekroceni then sums them
// by day, and the first excess puts a question to the user. The checks return true when the line
// may stand. Days are compared as whole numbers, so 100.75 and 100.25 are the same day.
int den(TDateTime d) { return int(std::floor(d.days())); }
/// The day after the window's last day, for a half-open comparison that keeps every time of the last day.
QDate poDni(TDateTime d) { return d.toDate().addDays(1); }
// Null becomes an empty string, so a null kva or zub in a table row equals a blank one in the line
// being checked.
QString text(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

/// What the stored readers share: the window, the patient, the open group left out, the doctor.
struct PodminkyOFR {
  // The placeholders are positional: whoever adds a "?" to sql must append its value to hodnoty in
  // the same order.
  QString sql;
  QVariantList hodnoty;
};

// Appends to a statement that already has its where clause and calls PojDoklady "d". The
// expressions in pojistenci are each compared with the header's insured number.
void pridejSpolecne(PodminkyOFR &p, const TRec_PojDoklady &h, const QString &datum, TDateTime od, TDateTime den,
                    bool rozlisovatLekare, const QStringList &pojistenci) {
  p.sql += QStringLiteral(" and %1 >= ? and %1 < ?").arg(datum);
  p.hodnoty << od.toDate() << poDni(den);
  QStringList kdo;
  // Without a patient id the rows are found by insured number alone. The bracket would be empty,
  // and the SQL invalid, if pojistenci were empty too, so callers pass at least one expression.
  if (h.pacId != 0) {
    kdo << QStringLiteral("d.pacId = ?");
    p.hodnoty << h.pacId;
  }
  for (const QString &sloupec : pojistenci) {
    kdo << QStringLiteral("%1 = ?").arg(sloupec);
    p.hodnoty << h.cispojist.trimmed();
  }
  p.sql += QStringLiteral(" and (") + kdo.join(QStringLiteral(" or ")) + QLatin1Char(')');
  // The open document's lines are counted from its table in memory, so its stored group must not
  // be counted again. The coalesce matters: with a null ldoklpo in the same year the negated
  // condition would be null and the row would drop out of the count.
  if (h.rok != 0 && h.ldoklpo != 0) {
    p.sql += QStringLiteral(" and not (d.rok = ? and coalesce(d.ldoklpo, 0) = ?)");
    p.hodnoty << h.rok << h.ldoklpo;
  }
  if (rozlisovatLekare) {
    p.sql += QStringLiteral(" and d.icp = ?");
    p.hodnoty << h.icp;
  }
  // Invalidated lines and documents were taken back; counting them would refuse care that is due.
  p.sql += QStringLiteral(" and coalesce(d.neplatny, 0) <> 1");
}

// Serves both queries because each names its columns dat and pocet, whatever the source column is
// called. Rows are appended, and rok and dokl are kept so that the question can say where the
// excess lies.
void nactiUlozene(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, const QString &typKod,
                  TTabulkaOFR &pomOFR) {
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  while (q.next()) {
    const QSqlRecord r = q.record();
    TRadekOFR radek;
    radek.typKod = typKod;
    radek.kod = text(r.value(QStringLiteral("kod")));
    radek.dat = TDateTime::fromDateTime(r.value(QStringLiteral("dat")).toDateTime());
    radek.kva = text(r.value(QStringLiteral("kva")));
    radek.zub = text(r.value(QStringLiteral("zub")));
    radek.pocet = r.value(QStringLiteral("pocet")).toDouble();
    radek.rok = r.value(QStringLiteral("rok")).toInt();
    radek.dokl = r.value(QStringLiteral("dokl")).toInt();
    pomOFR << radek;
  }
}

// Applies to the table in memory the conditions the SQL readers put on code, validity, tooth and
// day. A missing or empty table adds nothing.
void nactiZTabulky(const QString &typdok, TTypOperace TypOperace, const QUuid &idRadku, TTabulkaOFR &pomOFR,
                   const TPametovaTabulka *radky, TDateTime od, TDateTime den_, const QString &typKod, const QString &kod,
                   const QString &kva, const QString &zub, bool leciva) {
  if (!radky || radky->prazdna())
    return;
  const bool stoma = typdok == QLatin1String("01s");
  for (int i = 0; i < radky->pocet(); ++i) {
    const QSqlRecord &r = radky->radek(i);
    // kontrola adds the edited line itself, so its earlier state is skipped here. Otherwise
    // changing a count from 2 to 3 would add up to 5.
    if (TypOperace == OperaceOprava && r.value(QStringLiteral("id")).toUuid() == idRadku)
      continue;
    if (!jePlatny(r.value(QStringLiteral("neplatny"))))
      continue;
    if (text(r.value(QStringLiteral("kod"))) != kod.trimmed())
      continue;
    if (leciva && text(r.value(QStringLiteral("typKod"))) != typKod)
      continue;
    // Quadrant and tooth matter only for document type 01s; in the other types the code counts
    // wherever it was used.
    if (stoma && (text(r.value(QStringLiteral("kva"))) != kva.trimmed() || text(r.value(QStringLiteral("zub"))) != zub.trimmed()))
      continue;
    const TDateTime dat = TDateTime::fromDateTime(r.value(leciva ? QStringLiteral("datLec") : QStringLiteral("datVyk")).toDateTime());
    // Both end days belong to the window whatever their time, which matches the half-open range of
    // the SQL readers.
    if (den(dat) < den(od) || den(dat) > den(den_))
      continue;
    TRadekOFR radek;
    radek.typKod = leciva ? typKod : QString();
    radek.kod = kod.trimmed();
    if (stoma) {
      radek.kva = kva.trimmed();
      radek.zub = zub.trimmed();
    }
    radek.dat = dat;
    radek.pocet = r.value(leciva ? QStringLiteral("mno") : QStringLiteral("pocet")).toDouble();
    radek.aktDokl = true;
    pomOFR << radek;
  }
}

/// The first counted row after which the sum passes the window's count; -1 when none does.
int prekroceni(TTabulkaOFR &pomOFR, double povoleno) {
  // The stable sort keeps rows of one day in the order they were added: stored, open document, new
  // line. With an excess on that day the new line is therefore reported last, after the rows that
  // were there before it.
  std::stable_sort(pomOFR.begin(), pomOFR.end(), [](const TRadekOFR &a, const TRadekOFR &b) { return den(a.dat) < den(b.dat); });
  double soucet = 0;
  for (int i = 0; i < pomOFR.size(); ++i) {
    soucet += pomOFR.at(i).pocet;
    // Reaching the allowed count is still in order. With 2 allowed and three rows of 1, the sums
    // are 1, 2 and 3, so index 2 is returned.
    if (soucet > povoleno)
      return i;
  }
  return -1;
}

/// The question about a broken limit; true when the user ignores it.
bool ignorovat(const QString &prvni, const TRec_KontrolyOFR &okno, const TRadekOFR &radek) {
  QString vyskyt = radek.aktDokl ? QStringLiteral("Výskyt chyby - Aktuální doklad")
                                 : QStringLiteral("Výskyt chyby - Rok: %1 Doklad: %2").arg(radek.rok).arg(radek.dokl);
  hx::ui::Zprava z;
  z.ikona = QMessageBox::Warning;
  z.titulek = QStringLiteral("Chyba zadaných údajů");
  z.text = prvni + QStringLiteral("\n\nKontrola omezení: ") + okno.omezeni + QLatin1Char('\n') + vyskyt +
           QStringLiteral("\nDne: ") + FormatujDatum(radek.dat) +
           QStringLiteral("\n\nPřejete si ignorovat toto omezení frekvence?");
  z.tlacitka = QMessageBox::Yes | QMessageBox::No;
  // No is the preselected answer, so a limit is not ignored by a mere press of Enter.
  z.vychozi = QMessageBox::No;
  return hx::ui::zobrazZpravu(nullptr, z) != QMessageBox::No;
}

// The common form of a service and a medicine line, which lets kontrola treat both alike. An empty
// typKod means that no limit applies; typLeciva is filled for medicines only.
struct RadekKontroly {
  QString typKod; ///< codebook kind of the limit ("VYK", "DOP", "HVL" ...)
  QString typLeciva;
  QString kod, kva, zub;
  TDateTime dat;
  double pocet = 0;
  QUuid id;
};

bool kontrola(const TRec_PojDoklady &hlavicka, const RadekKontroly &l, bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR,
              const TPametovaTabulka *radky, TTypOperace TypOperace, bool leciva) {
  // With the check switched off or no limit kind, the line passes before any codebook or document
  // is read.
  if (!HX_F_DM || !HX_F_DM->Rec_Param_DokPoj.KontrolaOmezeniFrekvence || l.typKod.isEmpty())
    return true;
  TRec_CisOmezeniFrekvence omezeni{};
  omezeni.typKod = l.typKod;
  omezeni.kod = l.kod;
  if (!NactiRec_CisOmezeniFrekvence(omezeni))
    return true;
  QList<TRec_KontrolyOFR> okna;
  int pocetOken = 0;
  SestavKontrolyOFR(omezeni, l.dat, okna, pocetOken);
  // A copy is changed so the caller's header stays as it was. Zero rok and ldoklpo make
  // pridejSpolecne leave no group out, as a new document has none stored yet.
  TRec_PojDoklady h = hlavicka;
  if (NovyDoklad_InProgress)
    h.rok = 0, h.ldoklpo = 0;
  hx::data::VypujceneSpojeni spojeni;
  for (const TRec_KontrolyOFR &okno : std::as_const(okna)) {
    pomOFR.clear();
    if (leciva) {
      NactiLecivaOFR(spojeni.db(), h, pomOFR, okno.dat, l.dat, l.typLeciva, l.kod, l.kva, l.zub, okno.rozlisovatLekare);
      NactiLecivaDokladuOFR(hlavicka.typdok, TypOperace, l.id, pomOFR, radky, okno.dat, l.dat, l.typLeciva, l.kod, l.kva,
                            l.zub);
    } else {
      NactiVykonyOFR(spojeni.db(), h, pomOFR, okno.dat, l.dat, l.kod, l.kva, l.zub, okno.rozlisovatLekare);
      NactiVykonyDokladuOFR(hlavicka.typdok, TypOperace, l.id, pomOFR, radky, okno.dat, l.dat, l.kod, l.kva, l.zub);
    }
    TRadekOFR novy;
    novy.typKod = l.typLeciva;
    novy.kod = l.kod;
    novy.kva = l.kva;
    novy.zub = l.zub;
    novy.dat = l.dat;
    novy.pocet = l.pocet;
    novy.aktDokl = true;
    // The new line is in neither source, so it is added by hand, and last, which the stable sort
    // in prekroceni relies on.
    pomOFR << novy;
    const int i = prekroceni(pomOFR, okno.pocet);
    // The first broken window settles the result: the user's answer is returned and later windows
    // are not tested.
    if (i >= 0)
      return ignorovat(leciva ? QStringLiteral("Chyba omezení frekvence léčiva!")
                              : QStringLiteral("Chyba omezení frekvence výkonu!"),
                       okno, pomOFR.at(i));
  }
  return true;
}

} // namespace

void SestavKontrolyOFR(const TRec_CisOmezeniFrekvence &omezeni, TDateTime den, QList<TRec_KontrolyOFR> &kontroly,
                       int &pocet) {
  kontroly = hx::ceny::ObdobiOmezeniFrekvence(omezeni, den);
  pocet = int(kontroly.size());
}

// The left joins keep lines that have no row in PojVykony05 or PojVykony36; inner joins would lose
// them. A line counts for the patient if the document or either of those rows carries the insured
// number.
void NactiVykonyOFR(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, TTabulkaOFR &pomOFR, TDateTime od,
                    TDateTime den, const QString &kod, const QString &kva, const QString &zub, bool rozlisovatLekare) {
  PodminkyOFR p;
  p.sql = QStringLiteral(
      "select v.kod, v.datVyk as dat, v.kva, v.zub, v.pocet, d.rok, d.dokl from PojVykony v "
      "join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl "
      "left join PojVykony05 v05 on v05.idVyk = v.id left join PojVykony36 v36 on v36.idVyk = v.id "
      "where v.kod = ? and coalesce(v.neplatny, 0) <> 1");
  // The code's placeholder comes first in the text, so its value is added before those of the
  // tooth and the common conditions.
  p.hodnoty << kod.trimmed();
  if (hlavicka.typdok == QLatin1String("01s")) {
    p.sql += QStringLiteral(" and coalesce(v.kva, '') = ? and coalesce(v.zub, '') = ?");
    p.hodnoty << kva.trimmed() << zub.trimmed();
  }
  pridejSpolecne(p, hlavicka, QStringLiteral("v.datVyk"), od, den, rozlisovatLekare,
                 // A line without a 05 or 36 row has no insured number of its own, not an empty one.
                 {QStringLiteral("coalesce(d.cispojist, '')"), QStringLiteral("v05.cisPojist"), QStringLiteral("v36.cisPojist")});
  nactiUlozene(db, p.sql, p.hodnoty, QString(), pomOFR);
}

// A medicine is identified by typKod and kod together, and its amount mno is read as pocet. The
// insured number is looked for on the document only.
void NactiLecivaOFR(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, TTabulkaOFR &pomOFR, TDateTime od,
                    TDateTime den, const QString &typKod, const QString &kod, const QString &kva, const QString &zub,
                    bool rozlisovatLekare) {
  PodminkyOFR p;
  p.sql = QStringLiteral("select l.typKod, l.kod, l.datLec as dat, l.kva, l.zub, l.mno as pocet, d.rok, d.dokl "
                         "from PojLeciva l join PojDoklady d on d.rok = l.rok and d.dokl = l.dokl "
                         "where l.typKod = ? and l.kod = ? and coalesce(l.neplatny, 0) <> 1");
  p.hodnoty << typKod.trimmed() << kod.trimmed();
  if (hlavicka.typdok == QLatin1String("01s")) {
    p.sql += QStringLiteral(" and coalesce(l.kva, '') = ? and coalesce(l.zub, '') = ?");
    p.hodnoty << kva.trimmed() << zub.trimmed();
  }
  pridejSpolecne(p, hlavicka, QStringLiteral("l.datLec"), od, den, rozlisovatLekare, {QStringLiteral("coalesce(d.cispojist, '')")});
  nactiUlozene(db, p.sql, p.hodnoty, typKod.trimmed(), pomOFR);
}

void NactiVykonyDokladuOFR(const QString &typdok, TTypOperace TypOperace, const QUuid &idRadku, TTabulkaOFR &pomOFR,
                           const TPametovaTabulka *radky, TDateTime od, TDateTime den, const QString &kod,
                           const QString &kva, const QString &zub) {
  nactiZTabulky(typdok, TypOperace, idRadku, pomOFR, radky, od, den, QString(), kod, kva, zub, false);
}

// typKod is trimmed here because nactiZTabulky compares it as given, while it trims kod, kva and
// zub itself.
void NactiLecivaDokladuOFR(const QString &typdok, TTypOperace TypOperace, const QUuid &idRadku, TTabulkaOFR &pomOFR,
                           const TPametovaTabulka *radky, TDateTime od, TDateTime den, const QString &typKod,
                           const QString &kod, const QString &kva, const QString &zub) {
  nactiZTabulky(typdok, TypOperace, idRadku, pomOFR, radky, od, den, typKod.trimmed(), kod, kva, zub, true);
}

// The document type chooses the limit kind. For a type not listed here typKod stays empty and
// kontrola lets the line pass.
bool KontrolaOmezeniFrekvenceVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek,
                                    bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR, const TPametovaTabulka *radky,
                                    TTypOperace TypOperace) {
  const QString &t = hlavicka.typdok;
  RadekKontroly l;
  if (t == QLatin1String("01") || t == QLatin1String("01s") || t == QLatin1String("05") || t == QLatin1String("06"))
    l.typKod = QStringLiteral("VYK");
  else if (t == QLatin1String("34"))
    l.typKod = QStringLiteral("DOP");
  l.kod = radek.kod.trimmed();
  l.kva = radek.kva.trimmed();
  l.zub = radek.zub.trimmed();
  l.dat = radek.datVyk;
  l.pocet = radek.pocet;
  l.id = radek.id;
  return kontrola(hlavicka, l, NovyDoklad_InProgress, pomOFR, radky, TypOperace, false);
}

bool KontrolaOmezeniFrekvenceLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek,
                                    bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR, const TPametovaTabulka *radky,
                                    TTypOperace TypOperace) {
  static const QStringList typy = {QStringLiteral("HVL"), QStringLiteral("IVL"), QStringLiteral("PZT"), QStringLiteral("STO")};
  RadekKontroly l;
  l.typLeciva = radek.typKod.trimmed();
  // The medicine type is a digit from 1 to 4: "3" gives index 2 and so PZT. Text that is not a
  // number converts to 0 and gives -1, and the length test refuses forms such as "01"; both leave
  // typKod empty, so no limit is checked.
  const int i = l.typLeciva.toInt() - 1;
  if (i >= 0 && i < 4 && l.typLeciva.size() == 1)
    l.typKod = typy.at(i);
  l.kod = radek.kod.trimmed();
  l.kva = radek.kva.trimmed();
  l.zub = radek.zub.trimmed();
  l.dat = radek.datLec;
  l.pocet = radek.mno;
  l.id = radek.id;
  return kontrola(hlavicka, l, NovyDoklad_InProgress, pomOFR, radky, TypOperace, true);
}

} // namespace hx::doklady
