// Writing lines into the editor's line tables, their order, limits and prefill, and the bound lines of a line.
#include "billing/documents/radky_dokladu.h"

#include <QtCore/QDateTime>
#include <QtCore/QUuid>

#include <algorithm>

namespace hx::doklady {

namespace {

// Writes lines into the editor's in-memory tables, keeps them sorted, prefills new ones and lets a
// written line bring in the lines bound to its code. TZapisRadku writes a line through the table
// functions, then hands it to the parser, whose callbacks write the bound lines through the same
// methods one level deeper. Level 0 is the line entered or edited directly, higher levels are
// bound lines with a rule and its cap. Each write sorts the table again, so a row index is valid
// only until the next write, and rows are followed by their id.
const QString kId = QStringLiteral("id");

// Null, empty text and an invalid date count as empty; a number 0 does not, so it sorts after the
// empty cells.
bool jePrazdna(const QVariant &v) {
  if (v.isNull())
    return true;
  if (v.metaType().id() == QMetaType::QString)
    return v.toString().isEmpty();
  if (v.metaType().id() == QMetaType::QDateTime)
    return !v.toDateTime().isValid();
  return false;
}

// Empty values come before filled ones and equal each other. The type of a decides how both are
// compared, which expects both to come from the same column.
int porovnej(const QVariant &a, const QVariant &b) {
  const bool pa = jePrazdna(a), pb = jePrazdna(b);
  if (pa || pb)
    return pa == pb ? 0 : (pa ? -1 : 1);
  switch (a.metaType().id()) {
  case QMetaType::QString:
    return a.toString().compare(b.toString(), Qt::CaseSensitive);
  case QMetaType::QDateTime: {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    return x < y ? -1 : (y < x ? 1 : 0);
  }
  default: {
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
  }
  }
}

QVariant den(TDateTime d) { return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime()); }
// A null date matches nothing, not even an empty cell, so lines without a day are never merged or
// summed as one day.
bool stejnyDen(const QVariant &v, TDateTime d) { return v.toDateTime().date() == d.toDate() && !d.isNull(); }

// The id is made here, before the row enters the table, because sorting can only report the row's
// new place by that id.
QSqlRecord novyRadek(const TPametovaTabulka &t) {
  QSqlRecord r = t.prazdnyRadek();
  r.setValue(QStringLiteral("new"), true);
  r.setValue(kId, QUuid::createUuid());
  r.setValue(QStringLiteral("ozn"), false);
  r.setValue(QStringLiteral("neplatny"), false);
  return r;
}

/// Appends a new row or replaces row `i`, then sorts; the row's index afterwards.
int zapisASerad(TPametovaTabulka &t, const QSqlRecord &r, int i) {
  // The id is taken before sorting, as neither the appended position nor i need hold afterwards.
  const QUuid id = r.value(kId).toUuid();
  const bool novy = i < 0;
  if (novy)
    t.pridej(r);
  else
    t.nahrad(i, r);
  return seradTabulku(t, kliceRazeni(t.nazev()), novy ? id : QUuid(), id);
}

/// Whether a bound line passes its rule's cap: the sum over the rows of the same code and day plus its own.
bool vejdeSe(const TPametovaTabulka &t, const QString &pole, const QString &dat, const QString &kod, TDateTime d,
             double mnozstvi, const TRec_CisVykonyVazby &r) {
  if (r.maximalnimnozstvi == 0)
    return true;
  // All rows of the code and day count, not just the one that will be added to. With a cap of 3
  // and rows summing to 2, one more fits (3 >= 3) and two more do not (3 < 4).
  double s = 0;
  for (int i = 0; i < t.pocet(); ++i)
    if (t.radek(i).value(QStringLiteral("kod")).toString() == kod && stejnyDen(t.radek(i).value(dat), d))
      s += t.radek(i).value(pole).toDouble();
  return r.maximalnimnozstvi >= mnozstvi + s;
}

int prvniShodny(const TPametovaTabulka &t, const QString &dat, const QString &kod, TDateTime d) {
  for (int i = 0; i < t.pocet(); ++i)
    if (t.radek(i).value(QStringLiteral("kod")).toString() == kod && stejnyDen(t.radek(i).value(dat), d))
      return i;
  return -1;
}

} // namespace

int limitRadku(const QString &typdok) {
  if (typdok == QLatin1String("34"))
    return 5;
  if (typdok == QLatin1String("12"))
    return 10;
  if (typdok == QLatin1String("14"))
    return 6;
  return 99;
}

QString textLimituVykonu(int limit) {
  return QStringLiteral("Při založení nové řádky výkonu byl překročen maximální počet výkonů (%1) na dokladu.\n\n"
                        "Přejete si uložit rozepsaný doklad a pokračovat na novém dokladu?")
      .arg(limit);
}

QString textLimituPomucek(int limit) {
  return QStringLiteral("Při založení nové řádky pomůcky byl překročen maximální počet pomůcek (%1) na dokladu.\n\n"
                        "Přejete si uložit rozepsaný doklad a pokračovat na novém dokladu?")
      .arg(limit);
}

QStringList kliceRazeni(const QString &tabulka) {
  static const QHash<QString, QString> k = {
      {"MD_Vykony01", "datVyk;kod"},
      {"MD_Vykony06", "datVyk;kod"},
      {"MD_Vykony01s", "datVyk;kod;lok"},
      {"MD_Vykony05", "porCis;datVyk;kod;cisPojist;dia"},
      {"MD_Vykony34", "porCis;datVyk;kod"},
      {"MD_Vykony36", "porCis;datVyk;odjezd;cisPojist"},
      {"MD_Vykony80", "porCis;datVyk;cisPojist"},
      {"MD_Leciva03", "dokl;porCis;datLec;typKod;kod"},
      {"MD_Leciva03s", "dokl;porCis;datLec;typKod;kod;lok"},
      {"MD_Pomucky12", "porCis;datLec;typKod;kod"},
      {"MD_Pomucky14", "porCis;datLec;typKod;kod"},
  };
  // A table not listed yields no keys, and seradTabulku then leaves its rows in the order they
  // have.
  return k.value(tabulka).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Sorts copies of the rows and then rebuilds the table from them. The answer is the new index of
// hledany, or -1 when it is null; indexes held from before the call are void.
int seradTabulku(TPametovaTabulka &t, const QStringList &klice, const QUuid &novy, const QUuid &hledany) {
  QList<QSqlRecord> radky;
  for (int i = 0; i < t.pocet(); ++i) {
    QSqlRecord r = t.radek(i);
    if (!novy.isNull() && r.value(kId).toUuid() == novy)
      r.setNull(QStringLiteral("porCis"));
    radky << r;
  }
  // Stability matters: rows equal in every key keep their order, so repeated sorting does not
  // shuffle them.
  std::stable_sort(radky.begin(), radky.end(), [&](const QSqlRecord &a, const QSqlRecord &b) {
    for (const QString &k : klice) {
      const int c = porovnej(a.value(k), b.value(k));
      if (c != 0)
        return c < 0;
    }
    return false;
  });
  t.vyprazdni();
  for (const QSqlRecord &r : radky)
    t.pridej(r);
  return hledany.isNull() ? -1 : t.najdi(hledany);
}

// Level 0 overwrites the row opravovany or adds a new one when it is negative. Higher levels
// ignore opravovany: they add to the day's row of the code if the rule has doplnovat set,
// otherwise they make a row of their own. The answer is the row's index after sorting, or -1 when
// the cap refuses the line and nothing is written.
int zapisVykonDoTabulky(TPametovaTabulka &t, const QString &typdok, const TRec_PojVykony &v, const QString &nazPolCis,
                        const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany) {
  if (uroven > 0 && !vejdeSe(t, QStringLiteral("pocet"), QStringLiteral("datVyk"), v.kod, v.datVyk, v.pocet, r))
    return -1;
  int i = -1;
  if (uroven == 0)
    i = opravovany;
  else if (r.doplnovat)
    i = prvniShodny(t, QStringLiteral("datVyk"), v.kod, v.datVyk);
  QSqlRecord row = i >= 0 ? t.radek(i) : novyRadek(t);
  if (uroven > 0 && i >= 0) {
    // A bound line adds to the day's row of its code; a rule without a cap adds without a limit.
    const qint32 soucet = row.value(QStringLiteral("pocet")).toInt() + v.pocet;
    if (r.maximalnimnozstvi != 0 && zaokrouhliNaSude(r.maximalnimnozstvi) < soucet)
      return i;
    row.setValue(QStringLiteral("pocet"), soucet);
    // Points and amounts are added as they come, not recomputed from the new count, so v must
    // carry the totals for its own count.
    row.setValue(QStringLiteral("body"), row.value(QStringLiteral("body")).toDouble() + v.body);
    row.setValue(QStringLiteral("bodyCiste"), row.value(QStringLiteral("bodyCiste")).toDouble() + v.bodyCiste);
    row.setValue(QStringLiteral("pma"), row.value(QStringLiteral("pma")).toDouble() + v.pma.toDouble());
  } else {
    row.setValue(QStringLiteral("datVyk"), den(v.datVyk));
    row.setValue(QStringLiteral("kod"), v.kod);
    row.setValue(QStringLiteral("naz"), nazPolCis);
    row.setValue(QStringLiteral("pocet"), v.pocet);
    row.setValue(QStringLiteral("body"), v.body);
    row.setValue(QStringLiteral("bodyCiste"), v.bodyCiste);
    row.setValue(QStringLiteral("pma"), v.pma.toDouble());
    if (typdok != QLatin1String("06")) {
      row.setValue(QStringLiteral("odb"), v.odb);
      row.setValue(QStringLiteral("dia"), v.dia);
    }
    if (typdok == QLatin1String("01s")) {
      row.setValue(QStringLiteral("kva"), v.kva);
      row.setValue(QStringLiteral("zub"), v.zub);
      // This is the last sort key of the 01s table, so it has to be set before the row is sorted
      // in.
      row.setValue(QStringLiteral("lok"), v.kva + v.zub);
    }
  }
  return zapisASerad(t, row, i);
}

// Follows the same course as the procedures' counterpart, with a fractional quantity summed as a
// double. The number doklLeciv goes into dokl, the first sort key, which keeps the lines of one
// medicine document together.
int zapisLecivoDoTabulky(TPametovaTabulka &t, qint32 doklLeciv, const TRec_PojLeciva &v, const QString &nazPolCis,
                         const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany) {
  if (uroven > 0 && !vejdeSe(t, QStringLiteral("mno"), QStringLiteral("datLec"), v.kod, v.datLec, v.mno, r))
    return -1;
  int i = -1;
  if (uroven == 0)
    i = opravovany;
  else if (r.doplnovat)
    i = prvniShodny(t, QStringLiteral("datLec"), v.kod, v.datLec);
  QSqlRecord row = i >= 0 ? t.radek(i) : novyRadek(t);
  if (uroven > 0 && i >= 0) {
    const double soucet = row.value(QStringLiteral("mno")).toDouble() + v.mno;
    if (r.maximalnimnozstvi != 0 && r.maximalnimnozstvi < soucet)
      return i;
    row.setValue(QStringLiteral("mno"), soucet);
    row.setValue(QStringLiteral("cena"), row.value(QStringLiteral("cena")).toDouble() + v.cena.toDouble());
  } else {
    row.setValue(QStringLiteral("dokl"), doklLeciv);
    row.setValue(QStringLiteral("datLec"), den(v.datLec));
    row.setValue(QStringLiteral("typKod"), v.typKod);
    row.setValue(QStringLiteral("kod"), v.kod);
    row.setValue(QStringLiteral("naz"), nazPolCis);
    row.setValue(QStringLiteral("zvl"), v.zvl);
    row.setValue(QStringLiteral("dia"), v.dia);
    row.setValue(QStringLiteral("mno"), v.mno);
    row.setValue(QStringLiteral("cena"), v.cena.toDouble());
    // Only a true flag is stored; false becomes a NULL.
    row.setValue(QStringLiteral("vlastniCena"), v.vlastniCena ? QVariant(true) : QVariant(QMetaType(QMetaType::Bool)));
    if (t.nazev() == QLatin1String("MD_Leciva03s")) {
      row.setValue(QStringLiteral("kva"), v.kva);
      row.setValue(QStringLiteral("zub"), v.zub);
      row.setValue(QStringLiteral("lok"), v.kva + v.zub);
    }
  }
  return zapisASerad(t, row, i);
}

// Takes over the values by field name without levels, caps or bound lines. Fields the table does
// not have are passed over.
int zapisRadekPrimo(TPametovaTabulka &t, const QSqlRecord &hodnoty, int opravovany) {
  QSqlRecord row = opravovany >= 0 ? t.radek(opravovany) : novyRadek(t);
  // These fields belong to the table's own row: copying them would give the row a foreign id or
  // sequence number and break finding it after the sort.
  static const QStringList pevne = {"new", "puvId", "id", "ozn", "neplatny", "porCis"};
  for (int k = 0; k < hodnoty.count(); ++k) {
    const QString n = hodnoty.fieldName(k);
    if (!pevne.contains(n) && row.indexOf(n) >= 0)
      row.setValue(n, hodnoty.value(k));
  }
  return zapisASerad(t, row, opravovany);
}

int TZapisRadku::ZapisVykonu(const TRec_PojDoklady &h, const TRec_PojVykony &v, const QString &nazPolCis,
                             const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany) {
  if (!m_doklad.vykony || !(m_typ == QLatin1String("01") || m_typ == QLatin1String("01s") || m_typ == QLatin1String("06")))
    return -1;
  bool spoustet = true;
  if (uroven == 0 && opravovany >= 0) {
    const QSqlRecord puvodni = m_doklad.vykony->radek(opravovany);
    // An edit that keeps code and day, such as a changed count, must not bring in the bound lines
    // a second time. New rows and bound lines always start the processing.
    spoustet = puvodni.value(QStringLiteral("kod")).toString() != v.kod || !stejnyDen(puvodni.value(QStringLiteral("datVyk")), v.datVyk);
  }
  const int i = zapisVykonDoTabulky(*m_doklad.vykony, m_typ, v, nazPolCis, r, uroven, opravovany);
  if (i < 0)
    return -1;
  // Bound lines written below sort the table again and can shift this row, so the index is looked
  // up anew by id at the end.
  const QUuid id = m_doklad.vykony->radek(i).value(kId).toUuid();
  if (spoustet) {
    if (ZpracujRegulacniVykony)
      ZpracujRegulacniVykony(h, v);
    // Lines of levels 0 to 5 start their bound lines and a line of level 6 starts none, which ends
    // the recursion even if rules refer to each other in a circle.
    if (uroven <= 5)
      ZpracujVazebneKody(h, v, TRec_PojLeciva{}, uroven + 1);
  }
  return m_doklad.vykony->najdi(id);
}

int TZapisRadku::ZapisLeciva(const TRec_PojDoklady &h, const TRec_PojLeciva &v, const QString &nazPolCis,
                             const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany) {
  if (!m_doklad.leciva || !(m_typ == QLatin1String("01") || m_typ == QLatin1String("01s") || m_typ == QLatin1String("06")))
    return -1;
  bool spoustet = true;
  if (uroven == 0 && opravovany >= 0) {
    const QSqlRecord puvodni = m_doklad.leciva->radek(opravovany);
    // For medicines a changed typKod also makes it a different item, besides the code and the day.
    spoustet = puvodni.value(QStringLiteral("kod")).toString() != v.kod ||
               puvodni.value(QStringLiteral("typKod")).toString() != v.typKod ||
               !stejnyDen(puvodni.value(QStringLiteral("datLec")), v.datLec);
  }
  const int i = zapisLecivoDoTabulky(*m_doklad.leciva, doklLeciv, v, nazPolCis, r, uroven, opravovany);
  if (i < 0)
    return -1;
  const QUuid id = m_doklad.leciva->radek(i).value(kId).toUuid();
  if (spoustet && uroven <= 5)
    ZpracujVazebneKody(h, TRec_PojVykony{}, v, uroven + 1);
  return m_doklad.leciva->najdi(id);
}

void TZapisRadku::ZpracujVazebneKody(const TRec_PojDoklady &h, const TRec_PojVykony &v, const TRec_PojLeciva &l,
                                     qint32 uroven) {
  // Without a connection the line itself stays written; just its bound lines are left out.
  if (!db.isValid())
    return;
  // Each call has its own parser, since the callbacks can come back here for the next level while
  // this one is still working.
  TVykonyVazbyParser p;
  p.SetDBConnection(db);
  p.SetParameters(
      uroven,
      [this](TRec_PojDoklady &hh, TRec_PojVykony &vv, const QString &naz, TRec_CisVykonyVazby &rr, qint32 u) {
        // Leads back into the method that started this, now with the level given by the parser and
        // the rule whose cap applies.
        ZapisVykonu(hh, vv, naz, rr, u);
      },
      [this](TRec_PojDoklady &hh, TRec_PojLeciva &ll, const QString &naz, TRec_CisVykonyVazby &rr, qint32 u) {
        ZapisLeciva(hh, ll, naz, rr, u);
      },
      UrciDatNar);
  p.SetOceneni(OcenVykon, OcenLecivo);
  p.ZpracujVazebneKody(h, v, l);
}

// Only prepares values: the row is not put into the table and gets no id here. Later steps
// overrule earlier ones: first the copy of the current row or the defaults, then the automatic
// code, last the values from the header.
QSqlRecord novyVykon(const TPametovaTabulka &t, int aktualni, const TDokladEditoru &d, const TRec_Kartoteka &pacient,
                     const TRec_KartotekaEvidence &karta, const PredvyplneniVykonu &p) {
  const QString &n = t.nazev();
  // The type is the rest of the table's name, so "MD_Vykony01s" gives "01s".
  const QString typ = n.mid(QStringLiteral("MD_Vykony").size());
  QSqlRecord r = t.prazdnyRadek();
  const bool maRadek = aktualni >= 0 && aktualni < t.pocet();
  const QSqlRecord akt = maRadek ? t.radek(aktualni) : QSqlRecord();
  const auto kopiruj = [&](const QStringList &pole) {
    for (const QString &f : pole)
      r.setValue(f, akt.value(f));
  };
  const QVariant dnes = den(p.dnes.isNull() ? TDateTime::today() : p.dnes);
  if (typ == QLatin1String("80")) {
    r.setValue(QStringLiteral("datVyk"), maRadek && p.AutRad ? akt.value(QStringLiteral("datVyk")) : dnes);
    r.setValue(QStringLiteral("cisPojist"), d.hlavicka.cispojist);
    if (p.kartaPacienta) {
      r.setValue(QStringLiteral("prijmeni"), pacient.prijmeni);
      r.setValue(QStringLiteral("jmeno"), pacient.jmeno);
    }
    // Type 80 ends here, so the automatic code and count below do not reach it.
    return r;
  }
  // The first trip of a document has no row to copy, so its destination comes from the patient's
  // address and its diagnosis from his card.
  if (typ == QLatin1String("36") && t.prazdna()) {
    r.setValue(QStringLiteral("datVyk"), dnes);
    r.setValue(QStringLiteral("cilUlice"), pacient.tUlice);
    r.setValue(QStringLiteral("cilObec"), pacient.tObec);
    r.setValue(QStringLiteral("cilPsc"), pacient.tPSC);
    r.setValue(QStringLiteral("dia"), karta.dia);
    r.setValue(QStringLiteral("pocet"), 1);
  } else if (maRadek && p.AutRad && !p.neopisovat) {
    QStringList pole = {"datVyk", "kod", "pocet"};
    if (typ == QLatin1String("01") || typ == QLatin1String("01s")) {
      if (typ == QLatin1String("01s"))
        pole << "kva" << "zub" << "lok";
      if (p.radkovaOdbornost)
        pole << "odb";
      pole << "dia";
    } else if (typ == QLatin1String("05")) {
      pole << "dia";
    } else if (typ == QLatin1String("36")) {
      // Replaces the common fields instead of extending them; the code is missing because it comes
      // from the header below.
      pole = QStringList{"datVyk",   "odjezd",  "prijezd", "odkudUlice", "odkudObec", "odkudPsc",
                         "cilUlice", "cilObec", "cilPsc",  "pocet",      "dia"};
    }
    kopiruj(pole);
  } else {
    r.setValue(QStringLiteral("datVyk"), dnes);
    r.setValue(QStringLiteral("pocet"), 1);
  }
  if (!p.aut.kod.isEmpty()) {
    r.setValue(QStringLiteral("kod"), p.aut.kod);
    // A count of 1 is not written, so a count copied from the current row stays: a copied 3
    // remains 3 with an automatic 1, but becomes 2 with an automatic 2.
    if (p.aut.pocet != 1)
      r.setValue(QStringLiteral("pocet"), p.aut.pocet);
  }
  if (typ == QLatin1String("05") || typ == QLatin1String("36"))
    r.setValue(QStringLiteral("cisPojist"), d.hlavicka.cispojist);
  if (typ == QLatin1String("36")) {
    // The trip's person is the document's: his insurer goes with his number.
    r.setValue(QStringLiteral("kodPoj"), d.hlavicka.kodpoj);
    // Set last, so the header's code wins over an automatic one.
    r.setValue(QStringLiteral("kod"), d.hlavicka36.kodDop);
  }
  return r;
}

QSqlRecord novaPomucka(const TPametovaTabulka &t, int aktualni, TDateTime datVyd) {
  QSqlRecord r = t.prazdnyRadek();
  // The date is that of issue even when type and code are copied from the current row.
  r.setValue(QStringLiteral("datLec"), den(datVyd));
  if (aktualni >= 0 && aktualni < t.pocet()) {
    r.setValue(QStringLiteral("typKod"), t.radek(aktualni).value(QStringLiteral("typKod")));
    r.setValue(QStringLiteral("kod"), t.radek(aktualni).value(QStringLiteral("kod")));
  } else {
    r.setValue(QStringLiteral("typKod"), QStringLiteral("3"));
  }
  r.setValue(QStringLiteral("mno"), 1.0);
  return r;
}

QSqlRecord noveLecivo(const TPametovaTabulka &t, int aktualni, const QString &typLeciv, bool opisovat, TDateTime dnes) {
  QSqlRecord r = t.prazdnyRadek();
  // Copying needs a current row; on an empty table the defaults below apply even when copying is
  // on.
  if (opisovat && aktualni >= 0 && aktualni < t.pocet()) {
    for (const char *f : {"datLec", "typKod", "kod"})
      r.setValue(QString::fromLatin1(f), t.radek(aktualni).value(QString::fromLatin1(f)));
    return r;
  }
  r.setValue(QStringLiteral("datLec"), den(dnes));
  r.setValue(QStringLiteral("typKod"), typLeciv == QLatin1String("03s") ? QStringLiteral("4") : QStringLiteral("1"));
  return r;
}

int pocetLecivDokladu(const TPametovaTabulka &t, qint32 dokl) {
  int n = 0;
  // The table can hold lines of several medicine documents, so its row count does not answer this.
  for (int i = 0; i < t.pocet(); ++i)
    n += t.radek(i).value(QStringLiteral("dokl")).toInt() == dokl;
  return n;
}

} // namespace hx::doklady
