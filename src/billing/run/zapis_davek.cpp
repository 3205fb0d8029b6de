// Batch files: the batch header, each document's records by kind and release, passes, files and streams.
#include "billing/run/zapis_davek.h"

#include "billing/codec/datove_rozhrani.h"
#include "billing/codec/kdav_davka.h"
#include "billing/run/vyuctovani.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/prikazy.h"
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace hx::billing {

using namespace hx::billing::kdav;

TZapisDavek::TZapisDavek(const QSqlDatabase &db, const TKontextZaznamu &kontext, TDatoveRozhrani dr)
    : m_db(db), m_k(kontext), m_dr(dr) {}

namespace {

const QString kNahRadku = QStringLiteral("(select n.nah from PojNahrady n where n.idVyk = v.id order by n.nah limit 1)");
const QString kDiaDokladu = QStringLiteral(
    "(select d.dia from PojDiagnozy d where d.rok = dok.rok and d.dokl = dok.dokl and d.typ = 'H' order by d.dia limit 1)");

/// The documents whose rows are loaded: their numbers in one year, with the values of the condition.
struct TVyberDokladu {
  QVariantList hodnoty;
  TVyberDokladu(qint16 rok, const QList<qint32> &doklady) : hodnoty{PoleCisel(doklady), rok} {}
  /// A join of a table alias to the numbers: the numbers are a table of the join rather than a list to look each
  /// row up in, so that the server plans with as many documents as there are.
  QString pro(const QString &alias) const {
    return QStringLiteral("join unnest(?::int[]) as vyber_%1(dokl) on vyber_%1.dokl = %1.dokl and %1.rok = ?").arg(alias);
  }
  /// A condition of a table alias on the numbers, for the procedure lines: the server keeps the year's lines whose
  /// number is in the list, looked up by a hash of it, and sends them as they lie, where a join builds every line
  /// anew. The planner weighs each number of such a list, once per index it considers, which costs more than a join
  /// saves on tables of fewer rows or more indexes.
  QString kde(const QString &alias) const {
    return QStringLiteral("%1.dokl = any(?::int[]) and %1.rok = ?").arg(alias);
  }
};

/// A statement over the documents being written, planned with their numbers each time (a plan kept for any list
/// guesses a handful of documents and looks their lines up one by one).
QSqlQuery spustNadDoklady(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  return hx::data::spustPrikaz(db, sql, hodnoty, false);
}

/// Fills records of a result by column position, resolved once per statement, with the named members that no
/// column of the record's table holds (a joined diagnosis).
template <class R> class TPlnic {
public:
  TPlnic(const QSqlQuery &q, std::initializer_list<const char *> odvozene) : m_mapa(R::recordInfo(), q) {
    const QSqlRecord sloupce = q.record();
    for (const hx::data::FieldInfo &f : R::recordInfo())
      for (const char *o : odvozene)
        if (qstrcmp(f.name, o) == 0)
          if (const int k = sloupce.indexOf(QLatin1String(o)); k >= 0)
            m_odvozene.append({&f, k});
  }
  bool napln(const QSqlQuery &q, R &r) const {
    if (!m_mapa.napln(q, &r))
      return false;
    const auto *v = m_odvozene.isEmpty() ? nullptr : dynamic_cast<const hx::data::PgVysledek *>(q.result());
    for (const auto &[f, k] : m_odvozene)
      if (!(v ? hx::data::prevedBunku(*v, k, f->type, f->member(&r))
              : hx::data::assignField(f->type, f->member(&r), q.value(k))))
        return false;
    return true;
  }

private:
  hx::data::MapaSloupcu m_mapa;
  QList<std::pair<const hx::data::FieldInfo *, int>> m_odvozene;
};

/// The rows of a statement in its order, which puts each document's rows together, and where each
/// document's rows lie: one list for all of them rather than a list per document.
template <class R> class TRadkyPodleDokladu {
public:
  TRadkyPodleDokladu() = default;
  /// Rows in which the rows of each document come one after another.
  explicit TRadkyPodleDokladu(QList<R> &&radky) : m_radky(std::move(radky)) {
    const R *r = m_radky.constData();
    for (qsizetype i = 0, n = m_radky.size(); i < n;) {
      const qint32 dokl = r[i].dokl;
      qsizetype j = i + 1;
      while (j < n && r[j].dokl == dokl)
        ++j;
      Q_ASSERT_X(!m_useky.contains(dokl), "TRadkyPodleDokladu", "rows of a document not ordered together");
      m_useky.insert(dokl, {i, j - i});
      i = j;
    }
  }
  /// The document's rows in the statement's order; none for a document without rows.
  std::span<const R> value(qint32 dokl) const {
    const auto u = m_useky.constFind(dokl);
    return u == m_useky.cend() ? std::span<const R>() : std::span<const R>(m_radky.constData() + u->first, u->second);
  }

private:
  QList<R> m_radky;
  QHash<qint32, std::pair<qsizetype, qsizetype>> m_useky; ///< the first row and the count by document
};

/// The order the writer takes a document's lines in: by line number, then date, then code, each with NULLs last,
/// as `order by dokl, porCis, <date>, kod` has the server order them. The lines are read unsorted and put in
/// that order here: the server's sort of a month of whole lines took longer than reading them.
template <class R> struct TPoradiRadku {
  const char *tabulka;     ///< the table of the lines' `id` and `kod`
  const char *sloupecData; ///< the column of the date
  qint16 R::*porCis;
  TDateTime R::*datum;
  QString R::*kod; ///< none for lines ordered without their code
};

/// Where the lines of `ids` come in the server's order of their codes, which is that of the code column's
/// collation: the order only the server knows for certain.
QHash<QUuid, int> poradiKodu(const QSqlDatabase &db, const char *tabulka, const QList<QUuid> &ids) {
  QString pole;
  pole.reserve(ids.size() * 37 + 2);
  pole += QLatin1Char('{');
  for (const QUuid &id : ids) {
    if (pole.size() > 1)
      pole += QLatin1Char(',');
    pole += id.toString(QUuid::WithoutBraces);
  }
  pole += QLatin1Char('}');
  QSqlQuery q = spustNadDoklady(
      db, QStringLiteral("select id from %1 where id = any(?::uuid[]) order by kod").arg(QLatin1String(tabulka)),
      {pole});
  hx::data::BunkyVysledku b(q);
  QHash<QUuid, int> misto;
  misto.reserve(ids.size());
  for (int i = 0; b.dalsi(); ++i)
    misto.insert(b.cti<QUuid>(0), i);
  return misto;
}

/// NULLs of a line's ordering columns, which its record holds as zeros and empty texts.
enum : quint8 { BezPorCis = 1, BezData = 2, BezKodu = 4 };

/// The lines put in their order (`TPoradiRadku`); `nully` holds each line's NULLs. Lines alike in document, number
/// and date whose codes differ are few: only they are ordered by the codes' places the server gives.
template <class R>
void seradRadky(const QSqlDatabase &db, const TPoradiRadku<R> &p, QList<R> &radky, const std::vector<quint8> &nully) {
  R *const r = radky.data();
  const std::size_t n = std::size_t(radky.size());
  const auto porovnej = [&](std::size_t i, std::size_t j) {
    const R &a = r[i], &b = r[j];
    if (a.dokl != b.dokl)
      return a.dokl < b.dokl ? -1 : 1;
    for (const quint8 bit : {quint8(BezPorCis), quint8(BezData)}) {
      const bool an = nully[i] & bit, bn = nully[j] & bit;
      if (an != bn)
        return an ? 1 : -1;
      if (an)
        continue;
      if (bit == BezPorCis && a.*p.porCis != b.*p.porCis)
        return a.*p.porCis < b.*p.porCis ? -1 : 1;
      if (bit == BezData) {
        const std::partial_ordering c = a.*p.datum <=> b.*p.datum;
        if (c != 0)
          return c < 0 ? -1 : 1;
      }
    }
    return 0;
  };
  std::vector<std::size_t> poradi(n);
  std::iota(poradi.begin(), poradi.end(), std::size_t(0));
  // Lines are mostly stored in their order, and then read in it.
  const auto mensi = [&](std::size_t a, std::size_t b) { return porovnej(a, b) < 0; };
  const bool serazeno = std::is_sorted(poradi.begin(), poradi.end(), mensi);
  if (!serazeno)
    std::stable_sort(poradi.begin(), poradi.end(), mensi);
  bool zmena = !serazeno;
  if (p.kod) {
    QList<std::pair<std::size_t, std::size_t>> sporne;
    QList<QUuid> ids;
    for (std::size_t i = 0; i < n;) {
      std::size_t j = i + 1;
      bool ruzneKody = false;
      for (; j < n && porovnej(poradi[i], poradi[j]) == 0; ++j)
        ruzneKody = ruzneKody || (nully[poradi[i]] & BezKodu) != (nully[poradi[j]] & BezKodu) ||
                    r[poradi[i]].*p.kod != r[poradi[j]].*p.kod;
      if (ruzneKody) {
        sporne.append({i, j});
        for (std::size_t k = i; k < j; ++k)
          ids << r[poradi[k]].id;
      }
      i = j;
    }
    if (!sporne.isEmpty()) {
      const QHash<QUuid, int> misto = poradiKodu(db, p.tabulka, ids);
      for (const auto &[od, po] : sporne)
        std::stable_sort(poradi.begin() + std::ptrdiff_t(od), poradi.begin() + std::ptrdiff_t(po),
                         [&](std::size_t a, std::size_t b) {
                           return misto.value(r[a].id, std::numeric_limits<int>::max()) <
                                  misto.value(r[b].id, std::numeric_limits<int>::max());
                         });
      zmena = true;
    }
  }
  if (!zmena)
    return;
  QList<R> serazene;
  serazene.reserve(radky.size());
  for (const std::size_t i : poradi)
    serazene.append(std::move(r[i]));
  radky = std::move(serazene);
}

/// The rows of a statement: in the statement's order, which is by document number first, or without `poradi`
/// read unsorted and put in its order. `dale` sees the row with the first further column (`dalsi`).
template <class R, class F = void (*)(const QSqlQuery &, int, R &)>
TRadkyPodleDokladu<R> nactiRadky(
    const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, const TPoradiRadku<R> *poradi = nullptr,
    std::initializer_list<const char *> odvozene = {}, const char *dalsi = nullptr,
    F dale = [](const QSqlQuery &, int, R &) {}) {
  QSqlQuery q = spustNadDoklady(db, sql, hodnoty);
  const TPlnic<R> plnic(q, odvozene);
  QList<R> radky;
  radky.reserve(qMax(0, q.size()));
  const QSqlRecord sloupce = q.record();
  const int dokl = sloupce.indexOf(QStringLiteral("dokl"));
  const int k = dalsi ? sloupce.indexOf(QLatin1String(dalsi)) : -1;
  const int sPorCis = poradi ? sloupce.indexOf(QStringLiteral("porCis")) : -1;
  const int sDatum = poradi ? sloupce.indexOf(QLatin1String(poradi->sloupecData)) : -1;
  const int sKod = poradi && poradi->kod ? sloupce.indexOf(QStringLiteral("kod")) : -1;
  std::vector<quint8> nully;
  if (poradi)
    nully.reserve(std::size_t(radky.capacity()));
  const auto *v = dynamic_cast<const hx::data::PgVysledek *>(q.result());
  const auto jeNull = [&q, v](int sloupec) {
    return sloupec >= 0 && (v ? PQgetisnull(v->pgVysledek(), q.at(), sloupec) != 0 : q.isNull(sloupec));
  };
  while (q.next()) {
    // Filled where it stays: a month's lines are many, and a record moved costs as much as its fields. A row that
    // does not convert ends the reading, so the half-filled record is never used.
    R &r = radky.emplaceBack();
    if (!plnic.napln(q, r))
      throw EHX_Databaze(QStringLiteral("Zápis souboru dávek: řádek dokladu %1 nelze načíst.").arg(q.value(dokl).toInt()));
    dale(q, k, r);
    if (poradi)
      nully.push_back(quint8((jeNull(sPorCis) ? BezPorCis : 0) | (jeNull(sDatum) ? BezData : 0) |
                             (jeNull(sKod) ? BezKodu : 0)));
  }
  if (poradi)
    seradRadky(db, *poradi, radky, nully);
  return TRadkyPodleDokladu<R>(std::move(radky));
}

/// The kinds whose header has a row of its own beside the common one: the columns it adds and its join.
struct TRozsireniHlavicky {
  const char *typ;
  QString sloupce, spojeni;
};
const TRozsireniHlavicky kRozsireni[] = {
    {"12", QStringLiteral("p.datVyd, p.rodPris, p.uhrada, p.zvlPol"),
     QStringLiteral("left join PojDoklady12 p on p.dokId = dok.id")},
    {"14",
     QStringLiteral("p.datVyd, p.rodPris, p.uhrada, p.zvlPol, l.kod as indSkupina, l.cena as indSkupinaCena, "
                    "l.vlastniCena as indSkupinaVlastniCena, l.konecnaCena as indSkupinaKonecnaCena, l.neuctovat as "
                    "indSkupinaNeuctovat"),
     QStringLiteral("left join PojDoklady14 p on p.dokId = dok.id left join PojLeciva l on l.id = p.indSkupinaLecId")},
    {"34",
     QStringLiteral("p.spz, p.odkudIdAdr, p.odkudTypAdr, p.odkudUlice, p.odkudObec, p.odkudPsc, p.kamIdAdr, "
                    "p.kamTypAdr, p.kamUlice, p.kamObec, p.kamPsc, p.doprovod, p.datTrans, p.odjezd, p.prijezd, "
                    "p.imobilniPacient"),
     QStringLiteral("left join PojDoklady34 p on p.dokId = dok.id")},
    {"36", QStringLiteral("p.kodDop"), QStringLiteral("left join PojDoklady36 p on p.dokId = dok.id")},
};

/// The header rows of the selection's lead documents of one such kind, by document number.
void nactiHlavy(const QSqlDatabase &db, const TRozsireniHlavicky &r, const TVyberDokladu &v,
                QHash<qint32, QSqlRecord> &hlavy) {
  QSqlQuery q = spustNadDoklady(db,
                                QStringLiteral("select dok.*, %1, %2 as dia from PojDoklady dok %4 %3 where "
                                               "dok.dokl = dok.ldoklpo and dok.typdok = ?")
                                    .arg(r.sloupce, kDiaDokladu, r.spojeni, v.pro(QStringLiteral("dok"))),
                                v.hodnoty + QVariantList{QString::fromLatin1(r.typ)});
  while (q.next())
    hlavy.insert(q.value(QStringLiteral("dokl")).toInt(), q.record());
}

bool jeTyp(const QSet<QString> &typy, std::initializer_list<const char *> hledane) {
  for (const char *t : hledane)
    if (typy.contains(QLatin1String(t)))
      return true;
  return false;
}

} // namespace

/// The rows of the documents being written, loaded with one query per table for all of them and kept by
/// document number in their written order.
struct TRadkyDokladu {
  TRadkyPodleDokladu<TRec_PojVykony> vykony; ///< with the line's diagnosis
  TRadkyPodleDokladu<TRec_PojLeciva> leciva;
  QSet<QUuid> skupinyLeciv; ///< ids of the lines that are some document's indication group
  TRadkyPodleDokladu<TRec_PojDiagnozy> diagnozyO;
  TRadkyPodleDokladu<TRec_PojNahrady> nahradyH;
  TRadkyPodleDokladu<TRec_PojVykony05> vykony05;
  TRadkyPodleDokladu<TRec_PojVykony36> vykony36;
  TRadkyPodleDokladu<TRec_PojVykony80> vykony80;
  QHash<qint32, QSqlRecord> hlavy; ///< the rows of the headers that have one of their own (`kRozsireni`)

  void nacti(const QSqlDatabase &db, const TVyberDokladu &v, const QSet<QString> &typy);
};

namespace {

/// Each line's first diagnosis among those of the selected documents (a line's diagnoses carry its document's year
/// and number), by line: read once for the lines of every table rather than joined to each table's statement.
QHash<QUuid, QString> diagnozyRadku(const QSqlDatabase &db, const TVyberDokladu &v) {
  QSqlQuery q = spustNadDoklady(
      db,
      QStringLiteral("select g.idVyk, min(g.dia) from PojDiagnozy g %1 where g.idVyk is not null group by g.idVyk")
          .arg(v.pro(QStringLiteral("g"))),
      v.hodnoty);
  hx::data::BunkyVysledku b(q);
  QHash<QUuid, QString> dia;
  dia.reserve(b.pocet());
  while (b.dalsi())
    dia.insert(b.cti<QUuid>(0), b.cti<QString>(1));
  return dia;
}

template <class R> constexpr TPoradiRadku<R> poradiVykonu(QString R::*kod = &R::kod) {
  return {"PojVykony", "datVyk", &R::porCis, &R::datVyk, kod};
}
const TPoradiRadku<TRec_PojVykony> kPoradiVykonu = poradiVykonu<TRec_PojVykony>();
const TPoradiRadku<TRec_PojLeciva> kPoradiLeciv{"PojLeciva", "datLec", &TRec_PojLeciva::porCis, &TRec_PojLeciva::datLec,
                                                &TRec_PojLeciva::kod};
const TPoradiRadku<TRec_PojVykony05> kPoradiVykonu05 = poradiVykonu<TRec_PojVykony05>();
const TPoradiRadku<TRec_PojVykony36> kPoradiVykonu36 = poradiVykonu<TRec_PojVykony36>();
// Lines naming insured persons have no code.
const TPoradiRadku<TRec_PojVykony80> kPoradiVykonu80 = poradiVykonu<TRec_PojVykony80>(nullptr);

} // namespace

void TRadkyDokladu::nacti(const QSqlDatabase &db, const TVyberDokladu &v, const QSet<QString> &typy) {
  const QString vv = v.kde(QStringLiteral("v")), vj = v.pro(QStringLiteral("v"));
  const bool sVykony = jeTyp(typy, {"01", "01s", "06", "34"}), sLeciva = jeTyp(typy, {"03", "03s", "12", "14"});
  const QHash<QUuid, QString> dia =
      sVykony || sLeciva || jeTyp(typy, {"05", "36"}) ? diagnozyRadku(db, v) : QHash<QUuid, QString>();
  if (sVykony) {
    vykony = nactiRadky<TRec_PojVykony>(db, QStringLiteral("select v.* from PojVykony v where %1").arg(vv), v.hodnoty,
                                        &kPoradiVykonu, {}, nullptr,
                                        [&dia](const QSqlQuery &, int, TRec_PojVykony &x) { x.dia = dia.value(x.id); });
    diagnozyO = nactiRadky<TRec_PojDiagnozy>(
        db, QStringLiteral("select v.* from PojDiagnozy v %1 where v.typ = 'O' order by v.dokl, v.dia, v.id").arg(vj),
        v.hodnoty);
    nahradyH = nactiRadky<TRec_PojNahrady>(
        db, QStringLiteral("select v.* from PojNahrady v %1 where v.typ = 'H' order by v.dokl, v.nah, v.id").arg(vj),
        v.hodnoty);
  }
  if (sLeciva) {
    leciva = nactiRadky<TRec_PojLeciva>(
        db,
        QStringLiteral("select v.*, v.id in (select s.indSkupinaLecId from PojDoklady14 s) as skupina from PojLeciva v %1")
            .arg(vj),
        v.hodnoty, &kPoradiLeciv, {}, "skupina", [this, &dia](const QSqlQuery &q, int k, TRec_PojLeciva &x) {
          x.dia = dia.value(x.id);
          if (q.value(k).toBool())
            skupinyLeciv.insert(x.id);
        });
  }
  if (jeTyp(typy, {"05"}))
    vykony05 = nactiRadky<TRec_PojVykony05>(
        db,
        QStringLiteral("select v.id, v.rok, v.dokl, v.datVyk, p.cisPojist, v.kod, v.pocet, %1 as nah, v.body, "
                       "v.bodyCiste, v.pma, v.neplatny, v.porCis from PojVykony v %2 left join PojVykony05 p on "
                       "p.idVyk = v.id")
            .arg(kNahRadku, vj),
        v.hodnoty, &kPoradiVykonu05, {}, nullptr,
        [&dia](const QSqlQuery &, int, TRec_PojVykony05 &x) { x.dia = dia.value(x.id); });
  for (const TRozsireniHlavicky &r : kRozsireni)
    if (jeTyp(typy, {r.typ}))
      nactiHlavy(db, r, v, hlavy);
  if (jeTyp(typy, {"36"})) {
    // The transport code of the line's document prices its lines; a document that is not its own lead has none.
    const QString kodDop = QStringLiteral(
        "(select coalesce(h.kodDop, '') from PojDoklady dh join PojDoklady36 h on h.dokId = dh.id where dh.rok = v.rok "
        "and dh.dokl = v.dokl and dh.dokl = dh.ldoklpo)");
    vykony36 = nactiRadky<TRec_PojVykony36>(
        db,
        QStringLiteral("select v.id, v.rok, v.dokl, v.datVyk, p.cisPojist, p.kodPoj, v.kod, v.pocet, %1 as nah, "
                       "v.body, v.bodyCiste, v.pma, p.odjezd, p.prijezd, p.odkudIdAdr, p.odkudTypAdr, p.odkudObec, "
                       "p.odkudUlice, p.odkudPsc, p.cilIdAdr, p.cilTypAdr, p.cilObec, p.cilUlice, p.cilPsc, v.neplatny, "
                       "v.porCis, p.informativniRadek, (select t.pvkm from CisVZP_Doprava t where t.kod = %2 and t.datz <= "
                       "v.datVyk and t.datu >= v.datVyk order by t.datz desc limit 1) as pvkm, (select t.pvkc from "
                       "CisVZP_Doprava t where t.kod = %2 and t.datz <= v.datVyk and t.datu >= v.datVyk order by t.datz "
                       "desc limit 1) as pvkc from PojVykony v %3 left join PojVykony36 p on p.idVyk = v.id")
            .arg(kNahRadku, kodDop, vj),
        v.hodnoty, &kPoradiVykonu36, {}, "pvkm", [&dia](const QSqlQuery &q, int k, TRec_PojVykony36 &x) {
          x.dia = dia.value(x.id);
          if (q.value(k).toString() == QLatin1String("Z"))
            x.pocet = 0;
          if (q.value(k + 1).toString() == QLatin1String("Z"))
            x.pma = {};
        });
  }
  if (jeTyp(typy, {"80"}))
    vykony80 = nactiRadky<TRec_PojVykony80>(
        db,
        QStringLiteral("select v.id, v.rok, v.dokl, v.datVyk, p.cisPojist, p.prijmeni, p.jmeno, v.neplatny, v.porCis from "
                       "PojVykony v %1 left join PojVykony80 p on p.idVyk = v.id")
            .arg(vj),
        v.hodnoty, &kPoradiVykonu80);
}

namespace {

/// The selection's documents' main diagnoses: the first of each, for all of them in one query.
QHash<qint32, QString> hlavniDiagnozy(const QSqlDatabase &db, const TVyberDokladu &vyber) {
  QHash<qint32, QString> diagnozy;
  QSqlQuery d = spustNadDoklady(
      db,
      QStringLiteral("select g.dokl, min(g.dia) from PojDiagnozy g %1 where g.typ = 'H' group by g.dokl")
          .arg(vyber.pro(QStringLiteral("g"))),
      vyber.hodnoty);
  while (d.next())
    diagnozy.insert(d.value(0).toInt(), d.value(1).toString());
  return diagnozy;
}

/// The documents of the batches of one year by batch, in their written order, and the rows of all of them.
void nactiDokladyDavek(const QSqlDatabase &db, qint16 rok, const QList<qint32> &davky,
                       QHash<qint32, QList<TRec_PojDoklady>> &doklady, TRadkyDokladu &radky) {
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select dok.* from PojDoklady dok where dok.rok = ? and dok.davka = "
                                               "any(?::int[]) order by dok.porDav, dok.ldoklpo, dok.dokl"),
                                {rok, PoleCisel(davky)});
  doklady.clear();
  QSet<QString> typy;
  QList<qint32> cisla;
  cisla.reserve(q.size());
  const TPlnic<TRec_PojDoklady> plnic(q, {});
  while (q.next()) {
    TRec_PojDoklady dok;
    if (!plnic.napln(q, dok))
      throw EHX_Databaze(QStringLiteral("Zápis souboru dávek: doklad dávky %1 nelze načíst.")
                             .arg(q.value(QStringLiteral("davka")).toInt()));
    typy.insert(dok.typdok);
    cisla << dok.dokl;
    doklady[dok.davka].append(std::move(dok));
  }
  // The rows of exactly the documents read, not of what the batches hold by the time the lines are read.
  const TVyberDokladu vyber(rok, cisla);
  const QHash<qint32, QString> diagnozy = hlavniDiagnozy(db, vyber);
  for (QList<TRec_PojDoklady> &davka : doklady)
    for (TRec_PojDoklady &dok : davka)
      dok.dia = diagnozy.value(dok.dokl);
  radky = {};
  radky.nacti(db, vyber, typy);
}

} // namespace

struct TDokladyBehu::TRok {
  /// The rows in the order they came, found by document number: a hash of whole rows would move them each time
  /// its storage grows.
  QList<TRec_PojDoklady> doklady;
  QHash<qint32, qsizetype> mista;
  const TRec_PojDoklady *doklad(qint32 dokl) const {
    const auto i = mista.constFind(dokl);
    return i == mista.cend() ? nullptr : &doklady.at(*i);
  }
  /// A row read again for the same document takes the place of the first.
  TRec_PojDoklady &misto(qint32 dokl) {
    if (const auto i = mista.constFind(dokl); i != mista.cend())
      return doklady[*i];
    mista.insert(dokl, doklady.size());
    return doklady.emplaceBack();
  }
  void pridej(TRec_PojDoklady &&dok) { misto(dok.dokl) = std::move(dok); }
  bool nacteno = false;
  bool vykony = false, leciva = false; ///< the rows of those tables were read
  TRadkyDokladu radky;
  QHash<qint32, QList<qint32>> davky; ///< the documents of each stored batch in their order
};

TDokladyBehu::TDokladyBehu() = default;
TDokladyBehu::~TDokladyBehu() = default;

TDokladyBehu::TRok &TDokladyBehu::rok(qint16 rok) {
  std::unique_ptr<TRok> &r = m_roky[rok];
  if (!r)
    r = std::make_unique<TRok>();
  return *r;
}

void TDokladyBehu::rezervuj(qint16 cisloRoku, qsizetype pocet) {
  TRok &r = rok(cisloRoku);
  r.doklady.reserve(r.doklady.size() + pocet);
  r.mista.reserve(r.mista.size() + pocet);
}

void TDokladyBehu::pridejDoklad(TRec_PojDoklady &&dok) {
  rok(dok.rok).pridej(std::move(dok));
}

TRec_PojDoklady &TDokladyBehu::mistoDokladu(qint16 cisloRoku, qint32 dokl) { return rok(cisloRoku).misto(dokl); }

void TDokladyBehu::nactiRok(const QSqlDatabase &db, qint16 cisloRoku, const QList<qint32> &doklady) {
  TRok &r = rok(cisloRoku);
  if (r.nacteno)
    return;
  QList<qint32> chybi;
  for (const qint32 d : doklady)
    if (!r.mista.contains(d))
      chybi << d;
  if (!chybi.isEmpty()) {
    const TVyberDokladu v(cisloRoku, chybi);
    QSqlQuery q = spustNadDoklady(db, QStringLiteral("select dok.* from PojDoklady dok %1").arg(v.pro(QStringLiteral("dok"))),
                                  v.hodnoty);
    const TPlnic<TRec_PojDoklady> plnic(q, {});
    while (q.next()) {
      TRec_PojDoklady dok;
      if (!plnic.napln(q, dok))
        throw EHX_Databaze(QStringLiteral("Sestavení dávek dokladů: doklad %1 nelze načíst.")
                               .arg(q.value(QStringLiteral("dokl")).toInt()));
      r.pridej(std::move(dok));
    }
  }
  QSet<QString> typy;
  for (const qint32 d : doklady)
    if (const TRec_PojDoklady *dok = r.doklad(d))
      typy.insert(dok->typdok);
  const TVyberDokladu vyber(cisloRoku, doklady);
  const QHash<qint32, QString> diagnozy = hlavniDiagnozy(db, vyber);
  for (TRec_PojDoklady &dok : r.doklady)
    dok.dia = diagnozy.value(dok.dokl);
  r.radky.nacti(db, vyber, typy);
  r.vykony = jeTyp(typy, {"01", "01s", "06", "34"});
  r.leciva = jeTyp(typy, {"03", "03s", "12", "14"});
  r.nacteno = true;
}

TDokladyBehu::TSoucty TDokladyBehu::soucty(qint16 cisloRoku, qint32 dokl) const {
  TSoucty s;
  const auto i = m_roky.find(cisloRoku);
  if (i == m_roky.end() || !i->second->nacteno)
    return s;
  const TRok &r = *i->second;
  // The lines of every document of the year were read with those of the kinds that write them.
  if (r.vykony) {
    s.vykony = s.diagnozy = true;
    for (const TRec_PojVykony &v : r.radky.vykony.value(dokl)) {
      ++s.vykonu;
      s.body += v.body;
      s.pma += v.pma;
    }
    s.diagnozO = qint32(r.radky.diagnozyO.value(dokl).size());
  }
  if (r.leciva) {
    s.leciva = true;
    for (const TRec_PojLeciva &l : r.radky.leciva.value(dokl)) {
      ++s.leciv;
      s.cenaLeciv += l.cena;
    }
  }
  return s;
}

void TDokladyBehu::zapisDavku(qint16 cisloRoku, qint32 davka, const QList<qint32> &doklady) {
  rok(cisloRoku).davky.insert(davka, doklady);
}

bool TDokladyBehu::dokladyDavek(qint16 cisloRoku, const QList<qint32> &davky,
                                QHash<qint32, QList<const TRec_PojDoklady *>> &doklady,
                                const TRadkyDokladu *&radky) const {
  const auto i = m_roky.find(cisloRoku);
  if (i == m_roky.end() || !i->second->nacteno)
    return false;
  const TRok &r = *i->second;
  for (const qint32 davka : davky)
    if (!r.davky.contains(davka))
      return false;
  doklady.clear();
  for (const qint32 davka : davky) {
    QList<const TRec_PojDoklady *> &d = doklady[davka];
    const QList<qint32> &cisla = r.davky[davka];
    d.reserve(cisla.size());
    for (const qint32 dokl : cisla)
      d.append(r.doklad(dokl));
  }
  radky = &r.radky;
  return true;
}

namespace {

/// The header of a kind with a row of its own: the row loaded for the document, else its common row converted.
template <class H>
H hlavickaDruhu(const TRadkyDokladu &radky, const TRec_PojDoklady &dok, const QString &kodPoj,
                void (*preved)(const TRec_PojDoklady &, H &)) {
  H h;
  if (const auto r = radky.hlavy.constFind(dok.dokl); r != radky.hlavy.cend())
    hx::data::NaplnRec(*r, h);
  else
    preved(dok, h);
  h.kodpoj = kodPoj;
  return h;
}

template <class D> void seznamy(const TRadkyDokladu &r, const TRec_PojDoklady &dok, D &d) {
  for (const TRec_PojDiagnozy &g : r.diagnozyO.value(dok.dokl))
    d.ODiagnozy.AddODiagnoza(g);
  for (const TRec_PojNahrady &n : r.nahradyH.value(dok.dokl))
    d.Nahrady.AddNahrada(n);
}

/// The first two compensations the codebook knows and the first `maxDiagnoz` other diagnoses. A code without a
/// batch code writes no line and takes no place, so a known code after it is not dropped.
template <class D> void pripojSeznamy(const D &d, int maxDiagnoz, const TKontextZaznamu &k, QList<TRec_KDAVTXT> &vety) {
  int zapsano = 0;
  for (qint32 i = 0; i < d.Nahrady.Pocet && zapsano < 2; ++i) {
    TRec_KDAVTXT_Nahrada n;
    if (GetNahrada_KDAVTXT(d.Nahrady, i, k, n)) {
      vety << SestavVetuKDAVTXT_Nahrada(n);
      ++zapsano;
    }
  }
  for (qint32 i = 0; i < std::min<qint32>(maxDiagnoz, d.ODiagnozy.Pocet); ++i)
    vety << SestavVetuKDAVTXT_ODiagnoza(GetODiagnoza_KDAVTXT(d.ODiagnozy, i));
}

} // namespace

// Outpatient care (01, 01s for dental care) and its transport variant 06, with the lists of the document.
void TZapisDavek::zapisDoklad01(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  const QString &typ = dok.typdok;
  TDokladPoj_01 d; // 01, 01s and 06 hold the same fields
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  seznamy(radky, dok, d);
  for (const TRec_PojVykony &v : radky.vykony.value(dok.dokl))
    d.AddVykon(v);
  if (typ == QLatin1String("06")) {
    vety << SestavVetuKDAVTXT_Doklad_06(GetZahlavi_KDAVTXT(static_cast<const TDokladPoj_06 &>(
                                                               static_cast<const TDokladPoj_Vyk &>(d)),
                                                           porDok, iczico, m_k));
    for (qint32 i = 0; i < d.VykonyPocet; ++i)
      vety << SestavVetuKDAVTXT_Vykon_06(
          GetVykon_KDAVTXT(static_cast<const TDokladPoj_06 &>(static_cast<const TDokladPoj_Vyk &>(d)), i));
  } else {
    const bool zubni = typ == QLatin1String("01s");
    const bool nove = verzeVykonu01(m_dr) == VerzeVykonu01::DR62_072018;
    vety << (zubni ? SestavVetuKDAVTXT_Doklad_01s(GetZahlavi_KDAVTXT(
                         static_cast<const TDokladPoj_01s &>(static_cast<const TDokladPoj_Vyk &>(d)), porDok, iczico, m_k))
                   : SestavVetuKDAVTXT_Doklad_01(GetZahlavi_KDAVTXT(d, porDok, iczico, m_k)));
    for (qint32 i = 0; i < d.VykonyPocet; ++i) {
      const TRec_KDAV_Vykon_01s v = VykonDokladu01(d, i, zubni);
      if (zubni)
        vety << (nove ? SestavVetuKDAVTXT_Vykon_01s_DR62_072018(
                            PrevedKDAVNaKDAVTXT_Vykon_01s_DR62_072018(TRec_KDAV_Vykon_01s_DR62_072018{v}))
                      : SestavVetuKDAVTXT_Vykon_01s(PrevedKDAVNaKDAVTXT_Vykon_01s(v)));
      else
        vety << (nove ? SestavVetuKDAVTXT_Vykon_01_DR62_072018(PrevedKDAVNaKDAVTXT_Vykon_01_DR62_072018(
                            TRec_KDAV_Vykon_01_DR62_072018{static_cast<const TRec_KDAV_Vykon_01 &>(v)}))
                      : SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)));
    }
  }
  pripojSeznamy(d, 4, m_k, vety);
}

// Prescribed drugs (03, 03s for dental care).
void TZapisDavek::zapisDoklad03(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  const QString &typ = dok.typdok;
  TDokladPoj_03 d;
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  for (const TRec_PojLeciva &l : radky.leciva.value(dok.dokl))
    d.AddLecivo(l);
  if (typ == QLatin1String("03")) {
    vety << SestavVetuKDAVTXT_Doklad_03(GetZahlavi_KDAVTXT(d, porDok, iczico, m_k));
    const VerzeLeciva03 v = verzeLeciva03(m_dr);
    for (qint32 i = 0; i < d.LecivaPocet; ++i) {
      const TRec_KDAV_Lecivo_03_DR62_042012 l =
          LecivoDokladu03(d, i, v == VerzeLeciva03::DR62_072009 || v == VerzeLeciva03::DR62_042012);
      switch (v) {
      case VerzeLeciva03::DR6: vety << SestavVetuKDAVTXT_Lecivo_03_DR6(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6(l)); break;
      case VerzeLeciva03::DR6_072006:
        vety << SestavVetuKDAVTXT_Lecivo_03_DR6_072006(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l));
        break;
      case VerzeLeciva03::DR62_072009:
        vety << SestavVetuKDAVTXT_Lecivo_03_DR62_072009(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l));
        break;
      case VerzeLeciva03::DR62_042012:
        vety << SestavVetuKDAVTXT_Lecivo_03_DR62_042012(PrevedKDAVNaKDAVTXT_Lecivo_03_DR62_042012(l));
        break;
      }
    }
  } else {
    const TDokladPoj_03s &ds = static_cast<const TDokladPoj_03s &>(static_cast<const TDokladPoj_Lec &>(d));
    vety << SestavVetuKDAVTXT_Doklad_03s(GetZahlavi_KDAVTXT(ds, porDok, iczico, m_k));
    for (qint32 i = 0; i < d.LecivaPocet; ++i) {
      const TRec_KDAV_Lecivo_03s l = LecivoDokladu03s(d, i);
      vety << (verzeLeciva03s(m_dr) == VerzeLeciva03s::DR6
                   ? SestavVetuKDAVTXT_Lecivo_03s_DR6(PrevedKDAVNaKDAVTXT_Lecivo_03s_DR6(l))
                   : SestavVetuKDAVTXT_Lecivo_03s_DR6_072006(PrevedKDAVNaKDAVTXT_Lecivo_03s_DR6_072006(l)));
    }
  }
}

// Care of the insured abroad, with the compensations.
void TZapisDavek::zapisDoklad05(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_05 d;
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  for (const TRec_PojVykony05 &v : radky.vykony05.value(dok.dokl))
    d.AddVykon(v);
  vety << SestavVetuKDAVTXT_Doklad_05(GetZahlavi_KDAVTXT(d, porDok, iczico, m_k));
  for (qint32 i = 0; i < d.VykonyPocet; ++i)
    vety << SestavVetuKDAVTXT_Vykon_05(GetVykon_KDAVTXT(d, i));
  for (qint32 i = 0; i < d.VykonyPocet; ++i) {
    TRec_KDAVTXT_Nahrada_05 n;
    if (GetNahrada_KDAVTXT(d, i, m_k, n))
      vety << SestavVetuKDAVTXT_Nahrada_05(n);
  }
}

// Prescribed aids.
void TZapisDavek::zapisDoklad12(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_12 d;
  const TRec_PojDoklady12 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady12);
  d.SetZahlavi(h);
  for (const TRec_PojLeciva &l : radky.leciva.value(dok.dokl))
    d.AddPomucka(l);
  vety << SestavVetuKDAVTXT_Doklad_12(GetZahlavi_KDAVTXT(d, porDok));
  for (qint32 i = 0; i < d.PomuckyPocet; ++i)
    vety << SestavVetuKDAVTXT_Pomucka_12(GetPomucka_KDAVTXT(d, i));
}

// Aids prescribed on the aids' document, in its version.
void TZapisDavek::zapisDoklad14(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_14 d;
  const TRec_PojDoklady14 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady14);
  d.SetZahlavi(h);
  for (const TRec_PojLeciva &l : radky.leciva.value(dok.dokl))
    if (!radky.skupinyLeciv.contains(l.id))
      d.AddPomucka(l);
  const TRec_KDAV_Doklad_14_DR62_092021 z = ZahlaviDokladu14(d, porDok);
  switch (verzeDokladu14(m_dr)) {
  case VerzeDokladu14::Zakladni:
    vety << SestavVetuKDAVTXT_Doklad_14(PrevedKDAVNaKDAVTXT_Doklad_14(z));
    break;
  case VerzeDokladu14::DR62_062013:
    vety << SestavVetuKDAVTXT_Doklad_14_DR62_062013(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_062013(z));
    break;
  case VerzeDokladu14::DR62_012017: {
    TRec_KDAV_Doklad_14_DR62_012017 y{z};
    y.fhra.clear();
    vety << SestavVetuKDAVTXT_Doklad_14_DR62_012017(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_012017(y));
    break;
  }
  case VerzeDokladu14::DR62_092021: {
    TRec_KDAV_Doklad_14_DR62_092021 y = z;
    y.fhra.clear();
    vety << SestavVetuKDAVTXT_Doklad_14_DR62_092021(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_092021(y));
    break;
  }
  }
  for (qint32 i = 0; i < d.PomuckyPocet; ++i) {
    TRec_KDAV_Pomucka_14 p = PomuckaDokladu14(d, i);
    switch (verzePomucky14(m_dr)) {
    case VerzePomucky14::Zakladni:
      p.rpzu1.clear();
      vety << SestavVetuKDAVTXT_Pomucka_14(PrevedKDAVNaKDAVTXT_Pomucka_14(p));
      break;
    case VerzePomucky14::DR62_012015:
      p.rpzu1.clear();
      vety << SestavVetuKDAVTXT_Pomucka_14_DR62_012015(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_012015(p));
      break;
    case VerzePomucky14::DR62_102019:
      vety << SestavVetuKDAVTXT_Pomucka_14_DR62_102019(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_102019(p));
      break;
    }
  }
}

// Transport, in its version.
void TZapisDavek::zapisDoklad34(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_34 d;
  const TRec_PojDoklady34 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady34);
  d.SetZahlavi(h);
  seznamy(radky, dok, d);
  // The transport lines carry no diagnosis of their own.
  for (TRec_PojVykony v : radky.vykony.value(dok.dokl)) {
    v.dia.clear();
    d.AddVykon(v);
  }
  const TRec_KDAV_Doklad_34_DR62_042018 z = hx::billing::ZahlaviDokladu34(d, porDok, iczico, m_k);
  switch (verzeDokladu34(m_dr)) {
  case VerzeDokladu34::DR6: {
    TRec_KDAV_Doklad_34_DR6 y;
    static_cast<kdav::ZahlaviDokladu34 &>(y) = z;
    y.todk = h.odkudUlice;
    y.tkam = h.kamUlice;
    y.tdopr = h.doprovod;
    vety << SestavVetuKDAVTXT_Doklad_34_DR6(PrevedKDAVNaKDAVTXT_Doklad_34_DR6(y));
    break;
  }
  case VerzeDokladu34::DR62_072009: {
    TRec_KDAV_Doklad_34_DR62_072009 y;
    static_cast<kdav::ZahlaviDokladu34 &>(y) = z;
    static_cast<kdav::AdresyDokladu34 &>(y) = z;
    vety << SestavVetuKDAVTXT_Doklad_34_DR62_072009(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(y));
    break;
  }
  case VerzeDokladu34::DR62_042018:
    vety << SestavVetuKDAVTXT_Doklad_34_DR62_042018(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_042018(z));
    break;
  }
  for (qint32 i = 0; i < d.VykonyPocet; ++i)
    vety << SestavVetuKDAVTXT_Vykon_34(GetVykon_KDAVTXT(d, i));
  pripojSeznamy(d, 2, m_k, vety);
}

// Transport by the emergency service, in its version.
void TZapisDavek::zapisDoklad36(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_36 d;
  const TRec_PojDoklady36 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady36);
  d.SetZahlavi(h);
  for (const TRec_PojVykony36 &v : radky.vykony36.value(dok.dokl))
    d.AddVykon(v);
  const TRec_KDAV_Doklad_36_DR62_012010 z = ZahlaviDokladu36(d, porDok, iczico, m_k);
  switch (verzeDokladu36(m_dr)) {
  case VerzeDokladu36::DR6:
    vety << SestavVetuKDAVTXT_Doklad_36_DR6(PrevedKDAVNaKDAVTXT_Doklad_36_DR6(z));
    break;
  case VerzeDokladu36::DR62:
    vety << SestavVetuKDAVTXT_Doklad_36_DR62(PrevedKDAVNaKDAVTXT_Doklad_36_DR62(z));
    break;
  case VerzeDokladu36::DR62_012010: {
    TRec_KDAV_Doklad_36_DR62_012010 y = z;
    y.vkc = {};
    vety << SestavVetuKDAVTXT_Doklad_36_DR62_012010(PrevedKDAVNaKDAVTXT_Doklad_36_DR62_012010(y));
    break;
  }
  }
  for (qint32 i = 0; i < d.VykonyPocet; ++i) {
    switch (verzeVykonu36(m_dr)) {
    case VerzeVykonu36::DR6:
      vety << SestavVetuKDAVTXT_Vykon_36_DR6(PrevedKDAVNaKDAVTXT_Vykon_36_DR6(VykonDokladu36(d, i)));
      break;
    case VerzeVykonu36::DR62_072009: {
      TRec_KDAV_Vykon_36_DR62_072009 v = VykonDokladu36(d, i);
      v.vcil = d.Vykony[size_t(i)].cilObec;
      vety << SestavVetuKDAVTXT_Vykon_36_DR62_072009(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_072009(v));
      break;
    }
    case VerzeVykonu36::DR62_012010:
      vety << SestavVetuKDAVTXT_Vykon_36_DR62_012010(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_012010(VykonDokladu36_DR62_012010(d, i)));
      break;
    case VerzeVykonu36::DR62_072024:
      vety << SestavVetuKDAVTXT_Vykon_36_DR62_072024(
          PrevedKDAVNaKDAVTXT_Vykon_36_DR62_072024(TRec_KDAV_Vykon_36_DR62_072024{VykonDokladu36_DR62_012010(d, i)}));
      break;
    }
  }
}

// Care of the insured of other states.
void TZapisDavek::zapisDoklad80(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_80 d;
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  for (const TRec_PojVykony80 &v : radky.vykony80.value(dok.dokl))
    d.AddVykon(v);
  vety << SestavVetuKDAVTXT_Doklad_80(GetZahlavi_KDAVTXT(d, iczico, m_k));
  for (qint32 i = 0; i < d.VykonyPocet; ++i)
    vety << SestavVetuKDAVTXT_Vykon_80(GetVykon_KDAVTXT(d, i));
}

void TZapisDavek::ZapisDoklad(const TRec_PojDoklady &dok, const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                              QList<TRec_KDAVTXT> &vety) {
  zapisDoklad(dok, dok.kodpoj, radky, porDok, iczico, vety);
}

void TZapisDavek::zapisDoklad(const TRec_PojDoklady &dok, const QString &kodPoj, const TRadkyDokladu &radky,
                              qint16 porDok, bool iczico, QList<TRec_KDAVTXT> &vety) {
  const QString &typ = dok.typdok;
  if (typ == QLatin1String("01") || typ == QLatin1String("01s") || typ == QLatin1String("06")) {
    zapisDoklad01(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("03") || typ == QLatin1String("03s")) {
    zapisDoklad03(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("05")) {
    zapisDoklad05(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("12")) {
    zapisDoklad12(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("14")) {
    zapisDoklad14(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("34")) {
    zapisDoklad34(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("36")) {
    zapisDoklad36(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("80")) {
    zapisDoklad80(dok, kodPoj, radky, porDok, iczico, vety);
  }
}

bool TZapisDavek::ulozSoubor(THX_F_VYUC04_Nastaveni &n, QIODevice *stream, const QByteArray &obsah,
                             const QString &expKodPoj, const QUuid &guid) {
  ++n.CisloExportu;
  if (n.TypVystupuSouboru == VystupSouboruStream) {
    if (!stream || stream->write(obsah) != obsah.size()) {
      if (chyba)
        chyba(QStringLiteral("Chyba při exportu dávek"),
              QStringLiteral("Během exportu souboru dávek došlo k chybě.\n\nSoubor dávek nebyl vyexportován!"));
      return false;
    }
    PoleVyexportovanychSouboru << guid;
    return true;
  }
  QString cesta = QDir(n.CilDavek).filePath(NazevSouboru(
      QStringLiteral("KDAVKA"), expKodPoj, n.AutomatickyCislovat && n.TypVystupuSouboru == VystupSouboruNaDisk,
      n.CisloExportu));
  while (QFile::exists(cesta)) {
    const THX_F_VYUC08_Akce a = existujiciSoubor ? existujiciSoubor(expKodPoj, cesta) : AkcePrerusit;
    if (a == AkcePrepsat)
      break;
    if (a == AkcePrerusit)
      return false;
  }
  QSaveFile f(cesta);
  if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !hx::platform::potvrdSoubor(f)) {
    if (chyba)
      chyba(QStringLiteral("Chyba při zápisu souboru dávek"),
            QStringLiteral("Během zápisu souboru dávek došlo k chybě.\n\nSoubor dávek nebyl zapsán!"));
    return false;
  }
  PoleVyexportovanychSouboru << guid;
  return true;
}

// The batches of one pass: as many not yet written as the file limit and the medium's free space take; false when
// none fit and the user does not try another medium.
bool TZapisDavek::vyberDavky(THX_F_VYUC04_Nastaveni &n, const QSet<int> &zapsane, QList<int> &vybrane) {
  qint64 celkem = 0;
  for (;;) {
    if (n.TypVystupuSouboru == VystupSouboruNaDisketu && pripravMedium && !pripravMedium(n.CilDavek))
      return false;
    // The capacity of the medium, and the batches of this pass under it and the file limit.
    qint64 kapacita = MaxVelikostSouboruDavek;
    if (n.TypVystupuSouboru != VystupSouboruStream)
      kapacita = volneMisto ? volneMisto(n.CilDavek) : QStorageInfo(n.CilDavek).bytesAvailable();
    vybrane.clear();
    celkem = 0;
    for (int i = 0; i < n.ExportovaneDavky.size(); ++i) {
      if (zapsane.contains(i))
        continue;
      const TRec_PojDavky &b = n.ExportovaneDavky[i];
      if (celkem + b.deldav + RezervaSouboruDavek >= MaxVelikostSouboruDavek ||
          celkem + b.deldav + RezervaSouboruDavek >= kapacita) {
        if (!b.soubor.isNull())
          vybrane.clear(); // a repeated export keeps its file whole or not at all
        break;
      }
      celkem += b.deldav;
      vybrane << i;
    }
    if (!vybrane.isEmpty() && celkem > 0)
      return true;
    if (n.TypVystupuSouboru == VystupSouboruStream) {
      if (chyba)
        chyba(QStringLiteral("Vytvoření souboru dávek"),
              QStringLiteral("Soubor dávek překročil maximální možnou velikost %1 bytů!").arg(MaxVelikostSouboruDavek));
      return false;
    }
    const bool disketa = n.TypVystupuSouboru == VystupSouboruNaDisketu;
    const QString titulek = disketa ? QStringLiteral("Zápis souboru dávek na disketu") : QStringLiteral("Zápis souboru dávek");
    const QString text = disketa ? QStringLiteral("Na disketě není dostatek volného místa!")
                                 : QStringLiteral("Na cílovém zařízení není dostatek volného místa!");
    if (opakovat) {
      if (!opakovat(titulek, text))
        return false;
      continue;
    }
    if (chyba)
      chyba(titulek, text);
    return false;
  }
}

bool TZapisDavek::jedenPruchod(THX_F_VYUC04_Nastaveni &n, QIODevice *stream, QSet<int> &zapsane, bool &pokracovat) {
  pokracovat = false;
  QList<int> vybrane;
  if (!vyberDavky(n, zapsane, vybrane))
    return false;
  // The query order of the batches: insurer, practice, period and rate keys.
  std::stable_sort(vybrane.begin(), vybrane.end(), [&](int a, int b) {
    const TRec_PojDavky &x = n.ExportovaneDavky[a], &y = n.ExportovaneDavky[b];
    return std::tie(x.rok, x.kodpoj, x.icz, x.mesic, x.druhpoj, x.vydFond, x.druhPece, x.typSaz, x.sazodb, x.sazicp,
                    x.typ, x.charakter) < std::tie(y.rok, y.kodpoj, y.icz, y.mesic, y.druhpoj, y.vydFond, y.druhPece,
                                                   y.typSaz, y.sazodb, y.sazicp, y.typ, y.charakter);
  });
  int hotovo = 0;
  int vsech = 0;
  for (int i : vybrane)
    vsech += n.ExportovaneDavky[i].pocet;

  hx::data::Transakce tx(m_db);
  bool vysledek = true;
  QByteArray obsah;
  QString kodPoj, expKodPoj;
  QUuid guid;
  QHash<QString, TRec_CisPoj> pojistovny;
  // The batches of the file being collected that get its GUID, written with one statement per file.
  QList<qint32> rokyKeSouboru, davkyKeSouboru;
  auto dokonci = [&] {
    if (!davkyKeSouboru.isEmpty()) {
      hx::data::spust(m_db,
                      QStringLiteral("update PojDavky d set soubor = ? from unnest(?::int[], ?::int[]) as s(rok, davka) "
                                     "where d.rok = s.rok and d.davka = s.davka"),
                      {guid.toString(QUuid::WithoutBraces), PoleCisel(rokyKeSouboru), PoleCisel(davkyKeSouboru)});
      rokyKeSouboru.clear();
      davkyKeSouboru.clear();
    }
    if (!obsah.isNull() && !ulozSoubor(n, stream, obsah, expKodPoj, guid))
      vysledek = false;
    obsah = QByteArray();
  };
  // The documents and rows of the pass's batches of one year, loaded with one query per table for all of them
  // when the first of these batches is written: the pass holds no more than a file's worth, and each query reads
  // the year's lines once, whatever number of insurers share them.
  QHash<qint32, QList<const TRec_PojDoklady *>> dokladyDavek;
  QHash<qint32, QList<TRec_PojDoklady>> prectene;
  TRadkyDokladu precteneRadky;
  const TRadkyDokladu *radky = &precteneRadky;
  // The run's own rows are written in the order it stored them; rows read again keep their stored places.
  bool vlastniPoradi = false;
  for (qsizetype j = 0; j < vybrane.size(); ++j) {
    TRec_PojDavky &b = n.ExportovaneDavky[vybrane[j]];
    const bool jinyRok = j == 0 || n.ExportovaneDavky[vybrane[j - 1]].rok != b.rok;
    if (obsah.isNull() || b.kodpoj != kodPoj) {
      dokonci();
      obsah = QByteArray("");
      kodPoj = b.kodpoj;
      guid = b.soubor.isNull() ? QUuid::createUuid() : b.soubor;
    }
    if (!pojistovny.contains(b.kodpoj))
      pojistovny.insert(b.kodpoj, NactiPojistovnu(m_db, b.kodpoj));
    const TRec_CisPoj &poj = pojistovny[b.kodpoj];
    expKodPoj = ExportniKodPojistovny(poj);
    if (jinyRok) {
      QList<qint32> davky;
      for (qsizetype k = j; k < vybrane.size(); ++k) {
        const TRec_PojDavky &x = n.ExportovaneDavky[vybrane[k]];
        if (x.rok != b.rok)
          break;
        davky << x.davka;
      }
      // The batches the run just stored are written from the rows it read; any other is read again.
      vlastniPoradi = n.NacteneDoklady && n.NacteneDoklady->dokladyDavek(b.rok, davky, dokladyDavek, radky);
      if (!vlastniPoradi) {
        radky = &precteneRadky;
        nactiDokladyDavek(m_db, b.rok, davky, prectene, precteneRadky);
        dokladyDavek.clear();
        for (auto d = prectene.cbegin(); d != prectene.cend(); ++d) {
          QList<const TRec_PojDoklady *> &u = dokladyDavek[d.key()];
          u.reserve(d->size());
          for (const TRec_PojDoklady &dok : *d)
            u.append(&dok);
        }
      }
    }
    PripojRadekSouboru(VetaZahlaviDavky(b, poj, m_k.ic), obsah);
    const QList<const TRec_PojDoklady *> &doklady = dokladyDavek[b.davka];
    const bool poradim = vlastniPoradi || (!doklady.isEmpty() && doklady.first()->porDav == 0);
    qint16 poradi = 0;
    QList<TRec_KDAVTXT> vety;
    for (const TRec_PojDoklady *dok : doklady) {
      ++poradi;
      // A document the run stored but no longer holds writes nothing, as a row of no kind.
      if (dok) {
        vety.clear();
        zapisDoklad(*dok, expKodPoj, *radky, poradim ? poradi : dok->porDav, poj.iczico, vety);
        for (const TRec_KDAVTXT &v : vety)
          PripojRadekSouboru(v, obsah);
      }
      if (prubeh)
        prubeh(++hotovo, vsech);
    }
    if (b.soubor != guid) {
      rokyKeSouboru << b.rok;
      davkyKeSouboru << b.davka;
      b.soubor = guid;
    }
    zapsane.insert(vybrane[j]);
  }
  dokonci();
  tx.commit();
  for (int i = 0; i < n.ExportovaneDavky.size(); ++i)
    if (!zapsane.contains(i))
      pokracovat = true;
  return vysledek;
}

bool TZapisDavek::ExportDavek(THX_F_VYUC04_Nastaveni &n, QIODevice *stream) {
  PoleVyexportovanychSouboru.clear();
  if (n.TypVystupuSouboru != VystupSouboruStream) {
    qint32 typ = 1;
    ZjistiTypMedia(n.CilDavek, typ);
    n.TypVystupuSouboru = typ == 2 ? VystupSouboruNaDisketu : VystupSouboruNaDisk;
  }
  QSet<int> zapsane;
  bool vysledek = true, dalsi = true;
  while (dalsi) {
    if (!jedenPruchod(n, stream, zapsane, dalsi))
      vysledek = false;
    if (zapsane.isEmpty())
      return false;
  }
  return vysledek;
}

} // namespace hx::billing
