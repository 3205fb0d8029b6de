// The overviews of the desk's laboratory page.
#include "comm/lab/prehledy_laboratore.h"

#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"

#include <QtSql/QSqlRecord>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

namespace hx::lab {

namespace {

// Thousands of overview lines: their cells straight from the server's text.
using Bunky = hx::data::BunkyVysledku;

/// The overview's order: patient, time, requester, lab.
bool driveVPrehledu(const TRec_VysledkyPrehledu &a, const TRec_VysledkyPrehledu &b) {
  if (a.pacId != b.pacId)
    return a.pacId < b.pacId;
  // The stored times are whole milliseconds, so their day values compare as the times do.
  if (a.datVysledku.days() != b.datVysledku.days())
    return a.datVysledku.days() < b.datVysledku.days();
  if (a.icpZad != b.icpZad)
    return a.icpZad < b.icpZad;
  return a.icpZprac < b.icpZprac;
}

bool driveVCase(const TRec_VysledkyPrehledu &a, const TRec_VysledkyPrehledu &b) {
  return a.pacId != b.pacId ? a.pacId < b.pacId : a.datVysledku.days() < b.datVysledku.days();
}

/// Lines read in time order take the overview's order by sorting only the lines of one time among themselves, by
/// insertion, as they are few (the day groups of one day, headers taken at once). A list whose times go back (a row
/// without a date, which the server puts last) is sorted whole; the lines moved before keep the order of equal
/// ones, so either way lines equal in the overview's order keep the order they were read in.
template <class It> void seradDoPrehledu(It zacatek, It konec) {
  auto behOd = zacatek;
  for (auto i = zacatek; i != konec; ++i) {
    if (i != zacatek && driveVCase(*i, *std::prev(i))) {
      std::stable_sort(zacatek, konec, driveVPrehledu);
      return;
    }
    if (driveVCase(*behOd, *i))
      behOd = i;
    for (auto j = i; j != behOd && driveVPrehledu(*j, *std::prev(j)); --j)
      std::iter_swap(j, std::prev(j));
  }
}

QString kde(QStringList podminky, const QString &pacient) {
  podminky << pacient;
  podminky.removeAll(QString());
  return QStringLiteral(" where (") + podminky.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

/// The consult reports that the text-report import took from the X-ray provider's files carry "RTG" before
/// their title; a report of any other source is listed by its own title.
QString popisZpravy(const QString &nazev, bool rentgen) {
  if (rentgen)
    return nazev.isEmpty() ? QStringLiteral("RTG") : QStringLiteral("RTG - ") + nazev;
  return nazev.isEmpty() ? QStringLiteral("Konziliární zpráva") : nazev;
}

} // namespace

QList<TRec_VysledkyPrehledu> NactiPrehledVysledku(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &p,
                                          bool nerozlisovatCas) {
  const QString lab = QStringLiteral("Laboratorní vyšetření");
  const QString labHlav = QStringLiteral("LabHlav");
  const QString konzZpravy = QStringLiteral("KonzZpravy");
  // The headers, then the reports, each list in the overview's order, merged in place at the end. Both statements
  // run before the rows are read, so that the list is made once for all their lines.
  QSqlQuery qHlavicky = hx::data::spust(
      db,
      (nerozlisovatCas ? QStringLiteral("select distinct pacId, datOdberu, icpZad, icpZprac, datOdberuFormat")
                       : QStringLiteral("select id, pacId, datOdberu, icpZad, icpZprac, pracoviste, datOdberuFormat")) +
          QStringLiteral(" from LabHlav") + kde(p.labHlav, QStringLiteral("(pacId = ?)")) +
          QStringLiteral(" order by datOdberu, icpZprac, icpZad"),
      p.hodnotyLabHlav + QVariantList{pacId});
  QSqlQuery qZpravy = hx::data::spust(
      db,
      QStringLiteral("select KonzZpravy.id, KonzZpravy.pacId, KonzZpravy.datZpravy, KonzZpravy.icpZad, "
                     "KonzZpravy.icpZprac, KonzZpravy.pracoviste, KonzZpravy.nazevZpravy, "
                     "coalesce(lower(ElKomIn.jmSoubor) like '%.txt', false) "
                     "from KonzZpravy left join ElKomIn on ElKomIn.id = KonzZpravy.souborId") +
          kde(p.konzZpravy, QStringLiteral("(KonzZpravy.pacId = ?)")) +
          QStringLiteral(" order by KonzZpravy.datZpravy, KonzZpravy.icpZprac, KonzZpravy.icpZad"),
      p.hodnotyKonzZpravy + QVariantList{pacId});
  Bunky bHlavicky(qHlavicky), bZpravy(qZpravy);
  QList<TRec_VysledkyPrehledu> radky;
  radky.reserve(bHlavicky.pocet() + bZpravy.pocet());
  {
    Bunky &b = bHlavicky;
    // One line per patient, day, lab and requester, whichever headers of other labs lie between them in time. The
    // rows come in time order, so a day's headers are compared only with the lines of that day.
    std::vector<qsizetype> skupinyDne; // the day's lines so far
    double den = 0;
    bool poDnech = true;
    const int posun = nerozlisovatCas ? 1 : 0;
    while (b.dalsi()) {
      TDateTime cas = b.cti<TDateTime>(2 - posun);
      QString icpZad = b.text(3 - posun);
      QString icpZprac = b.text(4 - posun);
      if (nerozlisovatCas) {
        // A time read from the server is whole milliseconds, so from 30.12.1899 on its day is the whole part of its
        // value; earlier days count backwards, and their day is the type's own.
        cas = cas.days() >= 0 ? TDateTime(double(qint64(cas.days()))) : cas.datePart();
        if (radky.isEmpty() || cas.days() != den) {
          if (!radky.isEmpty() && cas.days() < den)
            poDnech = false;
          skupinyDne.clear();
          den = cas.days();
        }
        if (std::any_of(skupinyDne.begin(), skupinyDne.end(), [&](qsizetype i) {
              const TRec_VysledkyPrehledu &s = radky.at(i);
              return s.icpZprac == icpZprac && s.icpZad == icpZad;
            }))
          continue;
        skupinyDne.push_back(radky.size());
      }
      TRec_VysledkyPrehledu &r = radky.emplaceBack();
      r.typVysledku = labHlav;
      // Every row is the patient's: the statement asks for his id.
      r.pacId = pacId;
      r.datVysledku = cas;
      r.icpZad = std::move(icpZad);
      r.icpZprac = std::move(icpZprac);
      r.popisVysledku = lab;
      r.datVysledkuFormat = b.text(nerozlisovatCas ? 4 : 6);
      if (!nerozlisovatCas) {
        r.id = b.cti<QUuid>(0);
        r.pracoviste = b.text(5);
      }
    }
    if (!poDnech) {
      // A day read again after other days (a header without a date): its lines met so far keep the first one.
      std::set<std::tuple<qint32, double, QString, QString>> dny;
      radky.removeIf([&dny](const TRec_VysledkyPrehledu &r) {
        return !dny.insert({r.pacId, r.datVysledku.days(), r.icpZprac, r.icpZad}).second;
      });
    }
  }
  const qsizetype hlavicek = radky.size();
  {
    Bunky &b = bZpravy;
    while (b.dalsi()) {
      TRec_VysledkyPrehledu &r = radky.emplaceBack();
      r.typVysledku = konzZpravy;
      r.id = b.cti<QUuid>(0);
      r.pacId = pacId;
      r.datVysledku = b.cti<TDateTime>(2);
      r.icpZad = b.text(3);
      r.icpZprac = b.text(4);
      r.pracoviste = b.text(5);
      r.popisVysledku = popisZpravy(b.cti<QString>(6), b.cti<bool>(7)).left(100);
    }
  }
  // Of equal lines the headers come first, as they were read first.
  const auto zpravy = radky.begin() + hlavicek;
  seradDoPrehledu(radky.begin(), zpravy);
  seradDoPrehledu(zpravy, radky.end());
  std::inplace_merge(radky.begin(), zpravy, radky.end(), driveVPrehledu);
  return radky;
}

QList<TRadekZadanky> NactiPrehledZadanek(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &p) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select elZad.*, elKomOut.odeslan from ElZadanky as elZad left join ElKomOut as elKomOut "
                     "on elKomOut.id = elZad.idElKomOut") +
          kde(p.elZadanky, QStringLiteral("(elZad.pacId = ?)")) + QStringLiteral(" order by datCas, icp"),
      p.hodnotyElZadanky + QVariantList{pacId});
  QList<TRadekZadanky> radky;
  const hx::data::MapaSloupcu mapa(TRec_ElZadanky::recordInfo(), q);
  const int odeslan = q.record().indexOf(QStringLiteral("odeslan"));
  while (q.next()) {
    TRadekZadanky r;
    if (!mapa.napln(q, &r.zadanka))
      continue;
    r.odeslan = q.value(odeslan).toInt() != 0;
    radky << r;
  }
  return radky;
}

int NajdiRadekVysledku(const QList<TRec_VysledkyPrehledu> &radky, const TRec_Vysledky &hledany) {
  if (radky.isEmpty())
    return -1;
  if (!hledany.id.isNull()) {
    for (int i = 0; i < radky.size(); ++i)
      if (radky.at(i).id == hledany.id)
        return i;
    return 0;
  }
  if (hledany.datVysledku.isNull())
    return int(radky.size()) - 1;
  // A day's times are one stretch of day values above the value den - 1 (before 30.12.1899 the fraction counts
  // backwards, but the stretch stays above it): the lines of one patient, in time order, are searched from there.
  const double den = hledany.datVysledku.datePart().days();
  auto od = radky.cbegin();
  if (radky.constFirst().pacId == radky.constLast().pacId)
    od = std::lower_bound(radky.cbegin(), radky.cend(), den - 1,
                          [](const TRec_VysledkyPrehledu &r, double d) { return r.datVysledku.days() < d; });
  for (auto i = od; i != radky.cend(); ++i)
    if (i->datVysledku.datePart().days() == den)
      return int(i - radky.cbegin());
  return 0;
}

} // namespace hx::lab
