// The copy of an insurer document.
#include "print/HX_U_REP78.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "print/HX_U_REP01.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace hx::tisk {

namespace {

// Rebuilds a billed document as in-memory tables and named parameters and previews it on the
// template page of its type. `TOpisDokladu::Nacti` goes to the document's first sheet, loads the
// procedure lines and then the drug lines of the continuation sheets, sorts and numbers the
// tables, and last forms the parameters from the totals gathered on the way. These descriptions
// drive the loading: they say which table a document type fills, with which columns and in what
// order. `OpisDokladu` runs the load, hands the tables and parameters to the report window and
// leaves one page visible.
struct PopisTabulky {
  const char *nazev;
  const char *typy; ///< the document types filled into it, separated by blanks
  const char *sloupce;
  const char *trideni;
};

// A column is copied from the query field of the same name unless `dopln` computes it. Each sort
// key must also be a column of its table, and each table needs `porCis`, because `seradTabulky`
// uses their positions without testing for a missing one. The drug tables need `dokl` and `dokLec`
// for the same reason.
const PopisTabulky kTabulky[] = {
    {"Vykony01", "01", "id datVyk kod pocet odb dia body bodyCiste pma neplatny porCis", "datVyk kod"},
    {"Vykony01s", "01s", "id datVyk kod kva zub lok pocet odb dia body bodyCiste pma neplatny porCis", "datVyk kod"},
    {"Vykony05", "05", "id datVyk cisPojist kod dia pocet nah body bodyCiste pma neplatny porCis", "datVyk kod cisPojist"},
    {"Vykony06", "06", "id datVyk kod pocet body bodyCiste pma neplatny porCis", "datVyk kod"},
    {"Vykony34", "34", "id datVyk kod pocet body pma neplatny porCis", "datVyk kod"},
    {"Vykony36", "36",
     "id datVyk cisPojist odjezd prijezd cilUlice cilObec cilPsc cil odkudUlice odkudObec odkudPsc odkud kod dia pocet nah body "
     "bodyCiste pma neplatny porCis",
     "datVyk odjezd cisPojist"},
    {"Vykony80", "80", "id datVyk cisPojist prijmeni jmeno neplatny porCis", "cisPojist prijmeni"},
    {"Leciva03", "01 06", "id dokl dokLec datLec typKod kod zvl mno cena vlastniCena neplatny porCis", "dokl datLec typKod kod"},
    {"Leciva03s", "01s", "id dokl dokLec datLec typKod kva zub kod lok zvl mno cena vlastniCena neplatny porCis", "dokl datLec typKod kod"},
};

QStringList slova(const char *s) { return QString::fromLatin1(s).split(u' ', Qt::SkipEmptyParts); }

// Types match as whole words, so "01" does not pick the table of "01s". Type "06" gives `Vykony06`
// for procedures and `Leciva03` for drugs; "05" has no drug table and gives null, which callers
// must test.
const PopisTabulky *tabulkaTypu(const QString &typ, bool leciva) {
  for (const PopisTabulky &t : kTabulky)
    if (QByteArray(t.nazev).startsWith("Leciva") == leciva && slova(t.typy).contains(typ))
      return &t;
  return nullptr;
}

/// A value as a sort key: dates, numbers and texts each in their own order.
QString klicTrideni(const QVariant &v) {
  // The empty key puts nulls before all other values.
  if (v.isNull())
    return {};
  switch (v.typeId()) {
  case QMetaType::QDateTime:
  case QMetaType::QDate:
  case QMetaType::QTime:
    // ISO text runs from year to millisecond, so comparing texts compares times. A bare time does
    // not convert to a date and takes the second form.
    return v.toDateTime().isValid() ? v.toDateTime().toString(Qt::ISODateWithMs) : v.toTime().toString(Qt::ISODateWithMs);
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::LongLong:
  case QMetaType::Double:
    // Adding 1e12 makes usual negative values positive, and the zero padding gives equal lengths,
    // so text order equals number order: -5 becomes 0999999999995.000000 and 5 becomes
    // 1000000000005.000000.
    return QString::asprintf("%020.6f", v.toDouble() + 1e12);
  default:
    return v.toString();
  }
}

QString castkaKc(double d) { return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(d, 'f', 2) + QStringLiteral(" Kč"); }

/// Day, month and year with the Czech date separator.
QString datum(const TDateTime &d) { return d.toDate().toString(QStringLiteral("dd.MM.yyyy")); }

// A line of a table of the copy from a row, its computed columns made.
void dopln(TPametovyDataset &d, const QSqlRecord &rec) {
  // Values are added in the order of the table's columns, so each column must append exactly one
  // value, even an empty one, or the rest of the line would shift.
  QVariantList radek;
  for (const QString &p : d.pole()) {
    const auto text = [&rec](const char *n) { return rec.value(QLatin1String(n)).toString().trimmed(); };
    // The tests on names come before the plain copy, so a computed column wins over a query field
    // of the same name: `kva` "1" and `zub` "6" give `lok` "16". `porCis` and `dokLec` stay empty
    // here; `seradTabulky` and `nactiLeciva` fill them once the order of lines is known.
    if (p == u"lok")
      radek << text("kva") + text("zub");
    else if (p == u"odkud")
      radek << SestavAdresu(text("odkudUlice"), text("odkudObec"), text("odkudPsc"));
    else if (p == u"cil")
      radek << SestavAdresu(text("cilUlice"), text("cilObec"), text("cilPsc"));
    else if (p == u"neplatny" || p == u"vlastniCena")
      radek << (rec.value(p).toInt() != 0);
    else if (p == u"porCis" || p == u"dokLec")
      radek << QVariant();
    else
      radek << rec.value(p);
  }
  d.pridej(radek);
}

// The transport fields of a transport document (types 34 and 36).
void parametryDopravy(QMap<QString, QVariant> &p, const TRec_PojDoklady &d, const QString &typ, const QSqlRecord &doprava) {
  // Fills nothing for other types. If no transport row was found, `doprava` is empty: its texts
  // come out empty and `doprovod` reads "Ne".
  const auto nastav = [&p](const char *n, const QString &v) { p.insert(QLatin1String(n), v); };
  if (typ == u"34") {
    nastav("odkud", doprava.value(QStringLiteral("odkudUlice")).toString());
    nastav("kam", doprava.value(QStringLiteral("kamUlice")).toString());
    nastav("spz", doprava.value(QStringLiteral("spz")).toString());
    nastav("doprovod", doprava.value(QStringLiteral("doprovod")).toInt() != 0 ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    nastav("datumTransportu", datum(Datum(doprava.value(QStringLiteral("datTrans")))));
  }
  if (typ == u"36") {
    TRec_CisDOP dop;
    dop.kod = doprava.value(QStringLiteral("kodDop")).toString();
    // The code is looked up with the document's `maxDat`, as are the other code lists here that
    // take a date. An empty or unknown code gives an empty name, while the code itself is still
    // printed.
    dop.datz = d.maxDat;
    nastav("kodDopravy", dop.kod);
    nastav("kodDopravyTxt", !dop.kod.isEmpty() && NactiRec_CisDOP(dop) ? dop.naz : QString());
  }
}

// The rate of a point and the totals of the document.
void parametrySouctu(QMap<QString, QVariant> &p, const TRec_PojDoklady &d, const QString &typ, double body,
                     const Currency &pma, const Currency &zum) {
  // Turns points into crowns and adds material and drugs. For 120 points at a rate of 1.10 with 50
  // for material and 20 for drugs, the points give 132.00 and the total is 202.00. Amounts are
  // rounded only when formatted.
  const auto nastav = [&p](const char *n, const QString &v) { p.insert(QLatin1String(n), v); };
  TRec_CisSaz saz;
  saz.kod_poj = d.kodpoj;
  saz.kod_icl = d.icp;
  saz.kod_odb = d.odb;
  saz.datz = d.maxDat;
  Currency sazba;
  // Types 34 and 36 use the transport rate. Without an insurer code or a matching rate, `sazba`
  // keeps its default and the copy is still made.
  if (!saz.kod_poj.isEmpty() && NactiRec_CisSaz(saz))
    sazba = typ == u"34" || typ == u"36" ? saz.sazBodDoprava : saz.sazBod;
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  const double kcBody = body * sazba.toDouble();
  nastav("bodyCelkem", cz.toString(body, 'f', 2));
  nastav("sazba", castkaKc(sazba.toDouble()));
  nastav("kcBodyCelkem", castkaKc(kcBody));
  nastav("pmaCelkem", castkaKc(pma.toDouble()));
  nastav("zumCelkem", castkaKc(zum.toDouble()));
  nastav("kcCelkem", castkaKc(kcBody + pma.toDouble() + zum.toDouble()));
}

} // namespace

// The template asks for `DS_REP78_Vykony01` and gets the table `Vykony01`; a name without the
// prefix or an unknown table gives null. The pointer leads into this object, so it is valid only
// while the object lives.
IDatasetSestavy *TOpisDokladu::dataset(const QString &jmeno) {
  const QString prefix = QStringLiteral("DS_REP78_");
  if (!jmeno.startsWith(prefix))
    return nullptr;
  const auto it = m_tabulky.find(jmeno.mid(prefix.size()));
  return it == m_tabulky.end() ? nullptr : &it->second;
}

// Loads the whole copy into memory, so nothing is read from the database afterwards. It can be
// called again, since tables, lists, parameters and totals are reset first.
void TOpisDokladu::Nacti(const QSqlDatabase &db, const TRec_PojDoklady &predany) {
  // Tables of other types get their columns too and stay empty, so every dataset the template may
  // name exists.
  for (const PopisTabulky &t : kTabulky) {
    TPametovyDataset &d = m_tabulky[QLatin1String(t.nazev)];
    d.nastavPole(slova(t.sloupce));
    d.vyprazdni();
  }
  const QString hlava = QStringLiteral(
      "select Doklady.*, Diagnozy.dia from PojDoklady Doklady left join PojDiagnozy Diagnozy on Doklady.rok = Diagnozy.rok and "
      "Doklady.dokl = Diagnozy.dokl and Diagnozy.typ = 'H' where Doklady.rok = ? and Doklady.dokl = ? and Doklady.ldoklpo = ?");
  // The first sheet of the document, whichever sheet was passed.
  QSqlRecord r;
  TRec_PojDoklady prvni;
  // `ldoklpo` is bound twice because the first sheet is the one whose own number equals it: for
  // sheet 12 with `ldoklpo` 10, document 10 is read. The left join keeps a document without a main
  // diagnosis.
  if (hx::data::prvniRadek(db, hlava, {predany.rok, predany.ldoklpo, predany.ldoklpo}, r))
    NaplnRec_PojDoklady(r, prvni);
  // Stays in force if the first sheet is not found; the copy is then made from the sheet passed
  // in, without the patient's name and transport data.
  Doklad = predany;
  QSqlRecord doprava;
  Parametry.clear();
  QString pacient;
  if (prvni.rok != 0 && prvni.dokl != 0) {
    if (prvni.pacId != 0) {
      QSqlRecord k;
      if (hx::data::prvniRadek(db, QStringLiteral("select titul, jmeno, prijmeni from Kartoteka where id = ?"), {prvni.pacId}, k))
        pacient = SpojTexty({k.value(0).toString().trimmed(), k.value(1).toString().trimmed(), k.value(2).toString().trimmed()}, QStringLiteral(" "));
    }
    if (prvni.typdok == u"34")
      hx::data::prvniRadek(db, QStringLiteral("select * from PojDoklady34 where dokId = ?"), {prvni.id}, doprava);
    else if (prvni.typdok == u"36")
      hx::data::prvniRadek(db, QStringLiteral("select * from PojDoklady36 where dokId = ?"), {prvni.id}, doprava);
    Doklad = prvni;
  }
  // `parametry` only adds to the map, so the name set here survives until printing.
  Parametry.insert(QStringLiteral("pacient"), pacient);
  const QVariantList klic{Doklad.rok, Doklad.dokl};
  ODiagnozy.clear();
  // Only entries of the document as a whole are taken. Those with `idVyk` belong to a procedure
  // line and arrive with it in `nactiVykony`.
  for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select dia from PojDiagnozy where rok = ? and dokl = ? and typ = 'O' and idVyk is null"), klic); q.next();)
    ODiagnozy << q.value(0).toString();
  Nahrady.clear();
  for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select nah from PojNahrady where rok = ? and dokl = ? and typ = 'H' and idVyk is null"), klic); q.next();)
    Nahrady << q.value(0).toString();
  // The loads below add to these totals, so without the reset a second call would count the first
  // document again.
  BodyCelkem = 0;
  PmaCelkem = ZumCelkem = Currency();

  const QString typ = Doklad.typdok.trimmed();

  // The order is fixed: the sheet numbers in `nactiLeciva` rely on load order, which the sort may
  // change, and `parametry` needs both totals complete.
  nactiVykony(db, typ, klic);
  nactiLeciva(db, typ);
  seradTabulky();
  parametry(db, doprava);
}

// The procedure lines of the document's type with their totals.
void TOpisDokladu::nactiVykony(const QSqlDatabase &db, const QString &typ, const QVariantList &klic) {
  // A type without a procedure table loads nothing and its totals stay at zero. The query depends
  // on the type because 05, 36 and 80 keep further columns in tables of their own; the left joins
  // keep a line that has no such row.
  if (const PopisTabulky *t = tabulkaTypu(typ, false)) {
    QString sql;
    if (typ == u"05")
      sql = QStringLiteral("select Vykony.*, V.cisPojist, Diagnozy.dia, Nahrady.nah from PojVykony Vykony left join PojVykony05 V on "
                           "Vykony.id = V.idVyk left join PojDiagnozy Diagnozy on Vykony.id = Diagnozy.idVyk left join PojNahrady Nahrady on "
                           "Vykony.id = Nahrady.idVyk");
    else if (typ == u"36")
      sql = QStringLiteral("select Vykony.*, V.odjezd, V.prijezd, V.odkudUlice, V.odkudObec, V.odkudPsc, V.cilUlice, V.cilObec, V.cilPsc, "
                           "V.cisPojist, Diagnozy.dia, Nahrady.nah from PojVykony Vykony left join PojVykony36 V on Vykony.id = V.idVyk "
                           "left join PojDiagnozy Diagnozy on Vykony.id = Diagnozy.idVyk left join PojNahrady Nahrady on Vykony.id = Nahrady.idVyk");
    else if (typ == u"80")
      sql = QStringLiteral("select Vykony.*, V.cisPojist, V.prijmeni, V.jmeno from PojVykony Vykony left join PojVykony80 V on Vykony.id = V.idVyk");
    else
      sql = QStringLiteral("select Vykony.*, Diagnozy.dia from PojVykony Vykony left join PojDiagnozy Diagnozy on Vykony.id = Diagnozy.idVyk");
    TPametovyDataset &d = m_tabulky[QLatin1String(t->nazev)];
    for (QSqlQuery q = hx::data::spust(db, sql + QStringLiteral(" where Vykony.rok = ? and Vykony.dokl = ?"), klic); q.next();) {
      dopln(d, q.record());
      // Invalid lines count too: the copy shows the document as billed.
      if (typ != u"80") {
        BodyCelkem += q.value(QStringLiteral("body")).toDouble();
        PmaCelkem += Castka(q.value(QStringLiteral("pma")));
      }
    }
  }
}

void TOpisDokladu::nactiLeciva(const QSqlDatabase &db, const QString &typ) {
  // The drug and material lines live on the continuation sheets.
  const PopisTabulky *leciva = tabulkaTypu(typ, true);
  // The first sheet is left out: for document 10 with sheets 11 and 12, only the lines of 11 and
  // 12 are read.
  QSqlQuery listy = hx::data::spust(db, QStringLiteral("select rok, dokl from PojDoklady where rok = ? and ldoklpo = ? and dokl <> ldoklpo order by dokl"),
                                    {Doklad.rok, Doklad.ldoklpo});
  while (listy.next()) {
    // The order repeats the sort keys of the drug tables after `dokl`. The sheet number goes to
    // the first line loaded, and that line has to stay first after `seradTabulky`.
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from PojLeciva where rok = ? and dokl = ? order by datLec, typKod, kod"),
                                  {listy.value(0), listy.value(1)});
    // For a type without a drug table the lines are passed over and do not enter the total.
    while (q.next())
      if (leciva) {
        dopln(m_tabulky[QLatin1String(leciva->nazev)], q.record());
        ZumCelkem += Castka(q.value(QStringLiteral("cena")));
      }
  }
  // The sheet number on the first line of each sheet, in load order.
  if (leciva) {
    TPametovyDataset &d = m_tabulky[QLatin1String(leciva->nazev)];
    // Starting from zero gives the very first line its number too. Lines of sheets 11, 11 and 12
    // get `dokLec` 11, empty and 12.
    QVariant posledni = 0;
    TPametovyDataset serazena(d.pole());
    for (int i = 0; i < d.pocetRadku(); ++i) {
      QVariantList radek;
      for (const QString &p : d.pole())
        radek << d.hodnotaRadku(i, p);
      const int iDokl = int(d.pole().indexOf(QStringLiteral("dokl")));
      const int iDokLec = int(d.pole().indexOf(QStringLiteral("dokLec")));
      if (radek[iDokl].toInt() != posledni.toInt()) {
        radek[iDokLec] = radek[iDokl];
        posledni = radek[iDokl];
      }
      serazena.pridej(radek);
    }
    d = serazena;
  }
}

// Every table sorted by its keys and its lines numbered in that order.
void TOpisDokladu::seradTabulky() {
  // Takes the lines out, sorts them and puts them back, for unused tables as well, where nothing
  // happens. The numbering must follow the sort, as `porCis` is the position in the printed order.
  for (const PopisTabulky &t : kTabulky) {
    TPametovyDataset &d = m_tabulky[QLatin1String(t.nazev)];
    QList<QVariantList> radky;
    for (int i = 0; i < d.pocetRadku(); ++i) {
      QVariantList radek;
      for (const QString &p : d.pole())
        radek << d.hodnotaRadku(i, p);
      radky << radek;
    }
    QList<int> klice;
    for (const QString &k : slova(t.trideni))
      klice << int(d.pole().indexOf(k));
    // The first key that differs decides. Lines equal in all keys keep their load order, so
    // repeated copies come out the same for the same load.
    std::stable_sort(radky.begin(), radky.end(), [&klice](const QVariantList &a, const QVariantList &b) {
      for (const int k : klice) {
        const QString x = klicTrideni(a[k]), y = klicTrideni(b[k]);
        if (x != y)
          return x < y;
      }
      return false;
    });
    const int iPor = int(d.pole().indexOf(QStringLiteral("porCis")));
    d.vyprazdni();
    for (qsizetype i = 0; i < radky.size(); ++i) {
      radky[i][iPor] = int(i + 1);
      d.pridej(radky[i]);
    }
    // Sets the table to its first line for the report after the lines were added; an empty table
    // has no line to move to.
    if (d.pocetRadku() > 0)
      d.presun(0);
  }
}

// Turns the document's header, the lists and the totals into the texts the template prints. Codes
// are printed beside their names, and a code that is empty or not found leaves just the name
// empty.
void TOpisDokladu::parametry(const QSqlDatabase &db, const QSqlRecord &doprava) {
  Q_UNUSED(db)
  const TRec_PojDoklady &d = Doklad;
  const QString typ = d.typdok.trimmed();
  QMap<QString, QVariant> &p = Parametry;
  const auto nastav = [&p](const char *n, const QString &v) { p.insert(QLatin1String(n), v); };
  static const QMap<QString, QString> strany{{QStringLiteral("01"), QStringLiteral("TypDok01")}, {QStringLiteral("01s"), QStringLiteral("TypDok01s")},
                                             {QStringLiteral("05"), QStringLiteral("TypDok05")}, {QStringLiteral("06"), QStringLiteral("TypDok06")},
                                             {QStringLiteral("34"), QStringLiteral("TypDok34")}, {QStringLiteral("36"), QStringLiteral("TypDok36")},
                                             {QStringLiteral("80"), QStringLiteral("TypDok80")}};
  // A type not listed gives an empty page name, and `OpisDokladu` then ends without a preview.
  Strana = strany.value(typ);
  nastav("rok", QString::number(d.rok));
  nastav("dokl", QString::number(d.dokl));
  nastav("davka", QString::number(d.davka));
  nastav("druhPojisteni", d.druhPojisteni);
  if (d.charDok.trimmed() == u"1")
    nastav("charakter", QStringLiteral("Původní"));
  else if (d.charDok.trimmed() == u"2")
    nastav("charakter", QStringLiteral("Opravný"));
  nastav("neplatny", d.neplatny ? QStringLiteral("Neplatný") : QString());
  // Padding to ten characters puts the dash in one place for short numbers too: "1234567890"
  // prints as "123456-7890". Characters after the tenth are not printed.
  const QString cp = d.cispojist.leftJustified(10, u' ');
  nastav("cispojist", cp.left(6) + u'-' + cp.mid(6, 4));
  TRec_CisPoj poj;
  poj.kodpoj = d.kodpoj;
  nastav("pojistovna", !poj.kodpoj.isEmpty() && NactiRec_CisPoj(poj) ? poj.kodpoj + QStringLiteral(" - ") + poj.nazev : QString());
  const auto lekar = [&d](const QString &icp) {
    TRec_CisLek l;
    l.kod_icl = icp;
    l.datz = d.maxDat;
    return !icp.isEmpty() && NactiRec_CisLek(l) ? l.naz : QString();
  };
  const auto odbornost = [&d](const QString &kod) {
    TRec_CisODB o;
    o.kod = kod;
    o.datz = d.maxDat;
    return !kod.isEmpty() && NactiRec_CisODB(o) ? o.naz : QString();
  };
  nastav("lekar", d.icp);
  nastav("lekarTxt", lekar(d.icp));
  nastav("odbornost", d.odb);
  nastav("odbornostTxt", odbornost(d.odb));
  TRec_CisVar st;
  st.kod = d.stred;
  st.datz = d.maxDat;
  nastav("stredisko", d.stred);
  nastav("strediskoTxt", !st.kod.isEmpty() && NactiRec_CisVar(st) ? st.naz : QString());
  nastav("dia", d.dia);
  // The parameter number is the position in the list, and blanks are skipped without closing the
  // gap: a blank second entry sets `odia1` and `odia3` but no `odia2`.
  for (qsizetype i = 0; i < ODiagnozy.size(); ++i)
    if (!ODiagnozy[i].trimmed().isEmpty())
      nastav(QStringLiteral("odia%1").arg(i + 1).toLatin1().constData(), ODiagnozy[i]);
  nastav("nahrady", SpojTexty(Nahrady, QStringLiteral(", ")));
  nastav("zadatel", d.icpZad);
  QString zadatel;
  // The requesting doctor is first sought among the doctors and only then in the `CisZad` list, so
  // a name found in the first wins.
  if (!d.icpZad.isEmpty()) {
    zadatel = lekar(d.icpZad);
    if (zadatel.isEmpty()) {
      TRec_CisZad z;
      z.kod_icl = d.icpZad;
      z.datz = d.maxDat;
      if (NactiRec_CisZad(z))
        zadatel = z.naz;
    }
  }
  nastav("zadatelTxt", zadatel);
  nastav("odbornostZadatele", d.odbZad);
  nastav("odbornostZadateleTxt", odbornost(d.odbZad));
  if (!d.datZad.isNull())
    nastav("datumVyzadani", datum(d.datZad));
  // Zero padding keeps the form fixed: month 3 of 2024 gives "03/2024".
  nastav("obdobi", QStringLiteral("%1/%2").arg(int(d.mesic), 2, 10, QLatin1Char('0')).arg(int(d.rok), 4, 10, QLatin1Char('0')));
  parametryDopravy(p, d, typ, doprava);
  parametrySouctu(p, d, typ, BodyCelkem, PmaCelkem, ZumCelkem);
  nastav("TextCopyright", TextCopyright());
}

// Loads the document, picks the page and opens the preview inside the print window's run. Each
// exit after the report window was created must release it, including the early ones.
bool OpisDokladu(const TRec_PojDoklady &Rec_PojDoklady) {
  TTiskoveOkno okno(QStringLiteral("Opis dokladu"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá opis dokladu..."));
  return okno.SpustTisk([&] {
    TOpisDokladu opis;
    {
      // The connection lives only in this block, so it is gone before the preview, which can stay
      // open long and needs only the tables in memory.
      TSpojeniTisku spojeni({});
      opis.Nacti(spojeni.db(), Rec_PojDoklady);
      spojeni.Commit();
    }
    Vytvor_HX_F_REP01();
    if (!HX_F_REP01)
      return;
    if (!HX_F_REP01->VyberSestavu(QStringLiteral("REP78_OpisDokladu"))) {
      Uvolni_HX_F_REP01();
      return;
    }
    TSablona &r = HX_F_REP01->Report;
    bool nalezena = false;
    for (TStranka &s : r.stranky) {
      // Pages of other types are hidden, so the one template serves every document type. With no
      // matching page the preview is not opened at all.
      s.viditelna = !opis.Strana.isEmpty() && s.nazev == opis.Strana;
      nalezena = nalezena || s.viditelna;
    }
    if (!nalezena) {
      Uvolni_HX_F_REP01();
      return;
    }
    HX_F_REP01->Parametry = opis.Parametry;
    // The report window holds a pointer to the local `opis`, which must outlive the preview. It is
    // reset right after, before `opis` is destroyed at the end of the lambda.
    HX_F_REP01->ZdrojDat = &opis;
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 0, false);
    HX_F_REP01->ZdrojDat = nullptr;
    HX_F_REP01->Parametry.clear();
    Uvolni_HX_F_REP01();
  });
}

} // namespace hx::tisk
