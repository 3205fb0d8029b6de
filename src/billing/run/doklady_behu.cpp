// The run's reads: the selected documents' rows and lines by table in one query each, the lines in the
// order the writer takes them, and the documents the run holds year by year.
#include "billing/run/zapis_davek.h"
#include "billing/run/zapis_davek_typy.h"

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

namespace {

const QString kNahRadku = QStringLiteral("(select n.nah from PojNahrady n where n.idVyk = v.id order by n.nah limit 1)");
const QString kDiaDokladu = QStringLiteral(
    "(select d.dia from PojDiagnozy d where d.rok = dok.rok and d.dokl = dok.dokl and d.typ = 'H' order by d.dia limit 1)");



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

} // namespace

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

} // namespace hx::billing
