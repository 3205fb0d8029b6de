// The overviews of the desk's laboratory page.
#include "comm/lab/prehledy_laboratore.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtSql/QSqlRecord>

#include <array>
#include <cstring>
#include <set>
#include <tuple>

#include <algorithm>

namespace hx::lab {

namespace {

/// The cells of a result straight from the server's text: thousands of overview lines would otherwise each
/// take a time-zone look-up and a text copy per value.
class Bunky {
public:
  explicit Bunky(const QSqlQuery &q) : m_q(q), m_v(dynamic_cast<const hx::data::PgVysledek *>(q.result())) {}
  template <class T> T cti(int sloupec) const {
    T hodnota{};
    if (m_v && hx::data::prevedBunku(*m_v, sloupec, hx::data::FieldTypeOf<T>::value, &hodnota))
      return hodnota;
    hx::data::assignField(hx::data::FieldTypeOf<T>::value, &hodnota, m_q.value(sloupec));
    return hodnota;
  }

  /// A text column whose values repeat (labs, requesters, workplaces): the text made for the same bytes before
  /// is shared, not converted again.
  QString text(int sloupec) const {
    const char *s = m_v && sloupec < int(m_posledni.size()) ? m_v->text(sloupec) : nullptr;
    if (!s)
      return cti<QString>(sloupec);
    const int n = m_v->delka(sloupec);
    Posledni &p = m_posledni[std::size_t(sloupec)];
    if (p.bajty.size() != n || std::memcmp(p.bajty.constData(), s, std::size_t(n)) != 0) {
      p.bajty = QByteArray(s, n);
      p.text = QString::fromUtf8(s, n);
    }
    return p.text;
  }

private:
  struct Posledni {
    QByteArray bajty;
    QString text;
  };
  const QSqlQuery &m_q;
  const hx::data::PgVysledek *m_v;
  mutable std::array<Posledni, 8> m_posledni;
};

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
  QList<TRec_VysledkyPrehledu> radky;
  const QString lab = QStringLiteral("Laboratorní vyšetření");
  const QString labHlav = QStringLiteral("LabHlav");
  const QString konzZpravy = QStringLiteral("KonzZpravy");
  {
    const QString sql = (nerozlisovatCas ? QStringLiteral("select distinct pacId, datOdberu, icpZad, icpZprac")
                                         : QStringLiteral("select id, pacId, datOdberu, icpZad, icpZprac, pracoviste")) +
                        QStringLiteral(" from LabHlav") + kde(p.labHlav, QStringLiteral("(pacId = ?)")) +
                        QStringLiteral(" order by datOdberu, icpZprac, icpZad");
    QSqlQuery q = hx::data::spust(db, sql, {pacId});
    const Bunky b(q);
    // One line per patient, day, lab and requester, whichever headers of other labs lie between them in time.
    std::set<std::tuple<qint32, qint64, QString, QString>> dny;
    const int posun = nerozlisovatCas ? 1 : 0;
    while (q.next()) {
      TRec_VysledkyPrehledu r;
      r.typVysledku = labHlav;
      r.pacId = b.cti<qint32>(1 - posun);
      const TDateTime odber = b.cti<TDateTime>(2 - posun);
      r.icpZad = b.text(3 - posun);
      r.icpZprac = b.text(4 - posun);
      r.popisVysledku = lab;
      if (nerozlisovatCas) {
        const TDateTime den = odber.datePart();
        if (!dny.insert({r.pacId, qint64(den.days()), r.icpZprac, r.icpZad}).second)
          continue;
        r.datVysledku = den;
      } else {
        r.id = b.cti<QUuid>(0);
        r.datVysledku = odber;
        r.pracoviste = b.text(5);
      }
      radky << r;
    }
  }
  {
    const QString sql =
        QStringLiteral("select KonzZpravy.id, KonzZpravy.pacId, KonzZpravy.datZpravy, KonzZpravy.icpZad, "
                       "KonzZpravy.icpZprac, KonzZpravy.pracoviste, KonzZpravy.nazevZpravy, "
                       "coalesce(lower(ElKomIn.jmSoubor) like '%.txt', false) "
                       "from KonzZpravy left join ElKomIn on ElKomIn.id = KonzZpravy.souborId") +
        kde(p.konzZpravy, QStringLiteral("(KonzZpravy.pacId = ?)")) +
        QStringLiteral(" order by KonzZpravy.datZpravy, KonzZpravy.icpZprac, KonzZpravy.icpZad");
    QSqlQuery q = hx::data::spust(db, sql, {pacId});
    const Bunky b(q);
    while (q.next()) {
      TRec_VysledkyPrehledu r;
      r.typVysledku = konzZpravy;
      r.id = b.cti<QUuid>(0);
      r.pacId = b.cti<qint32>(1);
      r.datVysledku = b.cti<TDateTime>(2);
      r.icpZad = b.text(3);
      r.icpZprac = b.text(4);
      r.pracoviste = b.text(5);
      r.popisVysledku = popisZpravy(b.cti<QString>(6), b.cti<bool>(7)).left(100);
      radky << r;
    }
  }
  std::stable_sort(radky.begin(), radky.end(), [](const TRec_VysledkyPrehledu &a, const TRec_VysledkyPrehledu &b) {
    if (a.pacId != b.pacId)
      return a.pacId < b.pacId;
    // The stored times are whole milliseconds, so their day values compare as the times do.
    if (a.datVysledku.days() != b.datVysledku.days())
      return a.datVysledku.days() < b.datVysledku.days();
    if (a.icpZad != b.icpZad)
      return a.icpZad < b.icpZad;
    return a.icpZprac < b.icpZprac;
  });
  return radky;
}

QList<TRadekZadanky> NactiPrehledZadanek(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &p) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select elZad.*, elKomOut.odeslan from ElZadanky as elZad left join ElKomOut as elKomOut "
                     "on elKomOut.id = elZad.idElKomOut") +
          kde(p.elZadanky, QStringLiteral("(elZad.pacId = ?)")) + QStringLiteral(" order by datCas, icp"),
      {pacId});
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
  const QDate den = hledany.datVysledku.toDate();
  for (int i = 0; i < radky.size(); ++i)
    if (radky.at(i).datVysledku.toDate() == den)
      return i;
  return 0;
}

} // namespace hx::lab
