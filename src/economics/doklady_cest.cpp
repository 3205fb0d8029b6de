// The trip documents: requesters, documents per insurer and requester, pricing, numbers, the stamp.
#include "economics/doklady_cest.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/podminky.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/davka_radku.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <optional>
#include <span>

namespace hx::ekonomika {

namespace {

QString uuidText(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

// `pocet` numbers of the year's series for one log's documents, fewer when the series has no more; none when another
// station holds the series longer than the wait, with its holders in `drzitele`. The run's transaction stays usable.
std::optional<QList<qint32>> cislaDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, int pocet,
                                          QString &drzitele) {
  hx::data::spust(db, QStringLiteral("savepoint hx_cisla_cest"));
  QList<qint32> out;
  try {
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select unnest(CislaDokladu(?, ?, ?, ?))"),
                                  {qint32(rok), rada.hranice_od, rada.hranice_do, pocet});
    while (q.next())
      out << q.value(0).toInt();
  } catch (const EHX_Databaze &e) {
    hx::data::spust(db, QStringLiteral("rollback to savepoint hx_cisla_cest"));
    if (!hx::data::jeDrzenaRada(e))
      throw;
    // The server's sentence names the holders in its first brackets.
    const QString t = e.zprava();
    const qsizetype od = t.indexOf(QLatin1Char('('));
    qsizetype hloubka = 0, konec = -1;
    for (qsizetype i = od; od >= 0 && i < t.size() && konec < 0; ++i) {
      if (t.at(i) == QLatin1Char('('))
        ++hloubka;
      else if (t.at(i) == QLatin1Char(')') && --hloubka == 0)
        konec = i;
    }
    drzitele = konec > od ? QLatin1Char(' ') + t.mid(od, konec - od + 1) : QString();
    return std::nullopt;
  }
  hx::data::spust(db, QStringLiteral("release savepoint hx_cisla_cest"));
  return out;
}

/// The codebook rows a run's documents ask for, each read once: forty journeys of a log and two hundred logs of a
/// month ask the same few rates, doctors and transport codes over and over.
class CiselnikyCest {
public:
  /// The insurer's rate for the log's doctor and specialty on the day asks for the requester on trip documents.
  /// Asked for every journey's day, each a look-up of up to four statements; the rate it finds can only change
  /// on a day one of the insurer's rates begins or ends, so the days between two such days share one look-up.
  bool zadatelDokladu36(const QString &kodPoj, const TRec_VykazyJizd &z, TDateTime den) {
    const KlicSazby k{kodPoj, z.icp, z.odb, usekSazeb(kodPoj, den)};
    auto i = m_zadatel.find(k);
    if (i == m_zadatel.end()) {
      TRec_CisSaz s;
      s.kod_poj = kodPoj;
      s.kod_icl = z.icp;
      s.kod_odb = z.odb;
      s.datz = den;
      i = m_zadatel.insert(k, NactiRec_CisSaz(s) && s.povIcpZadDok36);
    }
    return *i;
  }
  /// The doctor's default transport code on the day, empty without a doctor.
  QString kodDop(const QString &icp, TDateTime den) {
    const auto k = std::make_pair(icp, den.days());
    auto i = m_kodDop.find(k);
    if (i == m_kodDop.end()) {
      TRec_CisLek l;
      l.kod_icl = icp;
      l.datz = den;
      i = m_kodDop.insert(k, NactiRec_CisLek(l) ? l.vychoziKodDop : QString());
    }
    return *i;
  }
  /// The transport code's codebook row on the day; an empty row when it is not there.
  TRec_CisDOP doprava(const QString &kod, TDateTime den) {
    const auto k = std::make_pair(kod, den.days());
    auto i = m_doprava.find(k);
    if (i == m_doprava.end()) {
      TRec_CisDOP dop;
      dop.kod = kod;
      dop.datz = den;
      if (kod.isEmpty() || !NactiRec_CisDOP(dop))
        dop = TRec_CisDOP{};
      i = m_doprava.insert(k, dop);
    }
    return *i;
  }
  /// The contract rate of the code for the insurer and cost centre on the day, with no provider number given.
  std::optional<TRec_CisSazbyDOP> sazba(const QString &kodPoj, const QString &stred, const QString &kodDop, TDateTime den) {
    const auto k = std::make_pair(kodPoj + QLatin1Char('|') + stred + QLatin1Char('|') + kodDop, den.days());
    auto i = m_sazby.find(k);
    if (i == m_sazby.end()) {
      TRec_CisSazbyDOP s;
      s.kodPoj = kodPoj;
      s.stred = stred;
      s.kodDop = kodDop;
      s.datz = den;
      i = m_sazby.insert(k, !kodDop.isEmpty() && NactiRec_CisSazbyDOP(s) ? std::optional<TRec_CisSazbyDOP>(s) : std::nullopt);
    }
    return *i;
  }

private:
  /// The day's place among the days the insurer's rates begin or end: 2n between the n-th such day and the next
  /// one, 2n + 1 on the n-th such day itself. The rates' validity is compared with a day's start and end, so only
  /// the days of the bounds count; an unbounded end is no bound.
  qint64 usekSazeb(const QString &kodPoj, TDateTime den) {
    auto i = m_hraniceSazeb.find(kodPoj);
    if (i == m_hraniceSazeb.end()) {
      std::vector<qint64> dny;
      QSqlQuery q = hx::data::spust(
          hx::data::spojeniNacitani(),
          QStringLiteral("select distinct h.den - date '2000-01-01' from CisSazby cross join lateral (values (cast(datz "
                         "as date)), (cast(datu as date))) as h(den) where kod_poj = ? and isfinite(h.den)"),
          {kodPoj});
      while (q.next())
        dny.push_back(q.value(0).toLongLong());
      std::sort(dny.begin(), dny.end());
      i = m_hraniceSazeb.insert(kodPoj, dny);
    }
    const qint64 d = QDate(2000, 1, 1).daysTo(den.toDate());
    const auto od = std::lower_bound(i->begin(), i->end(), d);
    return 2 * qint64(od - i->begin()) + (od != i->end() && *od == d ? 1 : 0);
  }
  struct KlicSazby {
    QString kodPoj, icp, odb;
    qint64 usek;
    bool operator==(const KlicSazby &o) const = default;
    friend size_t qHash(const KlicSazby &k, size_t seed = 0) { return qHashMulti(seed, k.kodPoj, k.icp, k.odb, k.usek); }
  };
  using Klic = std::pair<QString, double>;
  QHash<QString, std::vector<qint64>> m_hraniceSazeb;
  QHash<KlicSazby, bool> m_zadatel;
  QHash<Klic, QString> m_kodDop;
  QHash<Klic, TRec_CisDOP> m_doprava;
  QHash<Klic, std::optional<TRec_CisSazbyDOP>> m_sazby;
};

} // namespace

QString PodminkaVykazu(const THX_F_JIZDY04_Nastaveni &n, QVariantList &hodnoty) {
  QStringList c{QStringLiteral("(vykazy.datCasZpracovani is null)"), QStringLiteral("(vykazy.rok = ?)"),
                QStringLiteral("(vykazy.mesic >= ?) and (vykazy.mesic <= ?)")};
  hodnoty << n.rok << n.mesicOd << n.mesicDo;
  // The doctors' list is typed by the user: its items are bound.
  const TPodminka lekari = PodminkaRozsahuText(n.lekari.trimmed(), QStringLiteral("vykazy.icp"));
  if (!lekari.prazdna()) {
    c << lekari.sql;
    hodnoty << lekari.hodnoty;
  }
  return SpojPodminky(c);
}

namespace {

QList<hx::billing::TDokladPoj_36> doklady(const TVykazJizd &vykaz, CiselnikyCest &cis) {
  const TRec_VykazyJizd &z = vykaz.Zahlavi;
  const auto jizdy = std::span(vykaz.Polozky.data(), size_t(vykaz.PolozkyPocet));
  // Each journey's requester as the documents take it: dropped where the insurer's rate does not ask for it.
  std::vector<QString> zadatele;
  zadatele.reserve(jizdy.size());
  for (const TRec_VykazyJizdJizdy &j : jizdy)
    zadatele.push_back(cis.zadatelDokladu36(j.kodPoj, z, j.datCasPol.datePart()) ? j.icpZad : QString());

  QList<hx::billing::TDokladPoj_36> doklady;
  for (size_t n = 0; n < jizdy.size(); ++n) {
    const TRec_VykazyJizdJizdy &j = jizdy[n];
    bool uz = false;
    for (const auto &d : std::as_const(doklady))
      uz = uz || (d.Zahlavi.Rec_PojDoklady36.kodpoj == j.kodPoj && d.Zahlavi.Rec_PojDoklady36.icpZad == zadatele[n]);
    if (uz)
      continue;
    TRec_PojDoklady36 h{};
    h.pracoviste = z.pracoviste;
    h.ordinace = z.ordinace;
    h.icp = z.icp;
    h.odb = z.odb;
    h.stred = z.stred;
    h.psymbol = z.psymbol;
    h.typdok = QStringLiteral("36");
    h.charDok = QStringLiteral("1");
    h.kodpoj = j.kodPoj;
    h.icpZad = zadatele[n];
    hx::billing::TDokladPoj_36 d;
    d.SetZahlavi(h);
    doklady << d;
  }

  const TDateTime den = z.maxDat.datePart();
  for (hx::billing::TDokladPoj_36 &d : doklady) {
    TRec_PojDoklady36 &h = d.Zahlavi.Rec_PojDoklady36;
    h.kodDop = cis.kodDop(h.icp, den);
    const TRec_CisDOP dop = cis.doprava(h.kodDop, den);
    const std::optional<TRec_CisSazbyDOP> sazba = cis.sazba(h.kodpoj, h.stred, dop.kod, den);
    const bool tarif = dop.smsaz != QLatin1String("A") && dop.smpau != QLatin1String("A") && dop.smpmn != QLatin1String("A");
    for (size_t n = 0; n < jizdy.size(); ++n) {
      const TRec_VykazyJizdJizdy &j = jizdy[n];
      TRec_PojVykony36 r{};
      r.datVyk = j.datCasPol.datePart();
      r.cisPojist = j.cispojist;
      r.kodPoj = j.kodPoj;
      r.pocet = j.pocetKm;
      r.odkudUlice = j.odkudUlice;
      r.odkudObec = j.odkudObec;
      r.odkudPsc = j.odkudPsc;
      r.cilUlice = j.cilUlice;
      r.cilObec = CilObecJizdy(j);
      r.cilPsc = j.cilPsc;
      r.porCis = j.porPol;
      if (j.kodPoj != h.kodpoj || zadatele[n] != h.icpZad) {
        r.informativniRadek = true;
      } else {
        r.kod = dop.kod;
        if (tarif) {
          r.body = r.pocet * dop.bod;
          r.pma = dop.cen * qint64(r.pocet);
        } else if (sazba) {
          r.pma = dop.vakm == QLatin1String("1") ? sazba->smCena * qint64(r.pocet) : sazba->smCena;
        }
      }
      d.AddVykon(r);
    }
    d.UpdateDatesZahlavi();
    const QDate max = h.maxDat.toDate();
    h.rok = qint16(max.year());
    h.mesic = qint8(max.month());
  }
  return doklady;
}

/// The rows of the documents of some logs, sent as COPY into the open transaction.
class ZapisDokladu {
public:
  void pridej(const QSqlDatabase &db, hx::billing::TDokladPoj_36 &d) {
    TRec_PojDoklady36 &h = d.Zahlavi.Rec_PojDoklady36;
    h.id = m_klice.novy();
    m_doklady.guid(h.id)
        .text(h.pracoviste)
        .textNull(h.ordinace)
        .cele(h.rok)
        .cele(h.mesic)
        .cele(h.dokl)
        .cele(h.ldoklpo)
        .text(h.typdok)
        .text(h.charDok)
        .text(h.icp)
        .text(h.odb)
        .textNull(h.stred)
        .textNull(h.psymbol)
        .textNull(h.icpZad)
        .text(h.kodpoj)
        .null()
        .null()
        .datum(h.minDat)
        .datum(h.maxDat)
        .konec(db);
    m_doklady36.guid(m_klice.novy()).guid(h.id).text(h.kodDop).konec(db);
    for (qint32 i = 0; i < d.VykonyPocet; ++i) {
      const TRec_PojVykony36 &r = d.Vykony[size_t(i)];
      const QUuid idVyk = m_klice.novy();
      m_castka.clear();
      hx::data::pripojCastkuCopy(m_castka, r.pma);
      m_vykony.guid(idVyk)
          .cele(h.rok)
          .cele(h.dokl)
          .datum(r.datVyk)
          .text(r.kod)
          .cele(r.pocet)
          .cislo(r.body)
          .cele(0)
          .doslova(m_castka)
          .cele(r.porCis)
          .konec(db);
      m_vykony36.guid(m_klice.novy())
          .cele(h.rok)
          .cele(h.dokl)
          .guid(idVyk)
          .text(r.cisPojist)
          .text(r.kodPoj)
          .null()
          .null()
          .text(QString())
          .text(QString())
          .text(r.odkudUlice)
          .text(r.odkudObec)
          .text(r.odkudPsc)
          .text(QString())
          .text(QString())
          .text(r.cilUlice)
          .text(r.cilObec)
          .text(r.cilPsc);
      if (r.informativniRadek)
        m_vykony36.cele(1);
      else
        m_vykony36.null();
      m_vykony36.konec(db);
    }
  }
  void zapis(const QSqlDatabase &db) {
    for (hx::data::DavkaRadku *d : {&m_doklady, &m_doklady36, &m_vykony, &m_vykony36})
      d->zapis(db);
  }

private:
  hx::data::ZdrojKlicu m_klice;
  QByteArray m_castka; ///< a line's amount as the row carries it, its buffer kept from line to line
  hx::data::DavkaRadku m_doklady{QStringLiteral("PojDoklady (id, pracoviste, ordinace, rok, mesic, dokl, ldoklpo, typdok, "
                                                "charDok, icp, odb, stred, psymbol, icpZad, kodpoj, kodPojisteni, "
                                                "druhPojisteni, minDat, maxDat)"),
                                 19};
  hx::data::DavkaRadku m_doklady36{QStringLiteral("PojDoklady36 (id, dokId, kodDop)"), 3};
  hx::data::DavkaRadku m_vykony{QStringLiteral("PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, porCis)"), 10};
  hx::data::DavkaRadku m_vykony36{QStringLiteral("PojVykony36 (id, rok, dokl, idVyk, cisPojist, kodPoj, odjezd, prijezd, "
                                                 "odkudIdAdr, odkudTypAdr, odkudUlice, odkudObec, odkudPsc, cilIdAdr, "
                                                 "cilTypAdr, cilUlice, cilObec, cilPsc, informativniRadek)"),
                                  19};
};

QString poleGuidu(const QList<QUuid> &id) {
  QString t = QStringLiteral("{");
  for (const QUuid &u : id) {
    if (t.size() > 1)
      t += QLatin1Char(',');
    t += uuidText(u);
  }
  return t + QLatin1Char('}');
}

/// The logs `vykazy` (in that order) with their documents and stamps in one transaction: a log processed or
/// deleted since they were listed is passed over. When the series has no number for a log's document, or
/// another station holds the series, the logs before it are committed and the run's failure set. Server errors
/// are thrown with nothing committed.
void zpracujVykazy(const QSqlDatabase &db, const QList<QUuid> &vykazy, const TRec_CisRada &rada, TDateTime razitko,
                   CiselnikyCest &cis, TBehDokladuCest &beh, const std::function<void(int, int)> &prubeh, int &pozice,
                   int pocet) {
  hx::data::Transakce t(db);
  const QString id = poleGuidu(vykazy);
  QHash<QUuid, TVykazJizd> nactene;
  {
    QSqlQuery q = hx::data::spust(
        db, QStringLiteral("select * from VykazyJizd where id = any(?::uuid[]) and datCasZpracovani is null for update"), {id});
    for (const TRec_VykazyJizd &z : hx::data::nactiRadky<TRec_VykazyJizd>(q))
      nactene[z.id].Zahlavi = z;
  }
  {
    // The columns the documents are made of, no more: a month's journeys are the run's largest read, and every
    // cell costs the server its text and the workstation its conversion.
    QSqlQuery q = hx::data::spust(
        db,
        QStringLiteral("select vykazId, datCasPol, porPol, cispojist, kodPoj, odkudUlice, odkudObec, odkudPsc, cilUlice, "
                       "cilObec, cilPsc, pocetKm, posledniJizda, laborator, objizdka, icpZad from VykazyJizdJizdy where "
                       "vykazId = any(?::uuid[])"),
        {id});
    // The columns are matched to the record's fields once for all the rows; each row is read straight into its
    // log, without a list of all the month's journeys between.
    const hx::data::MapaSloupcu mapa(TRec_VykazyJizdJizdy::recordInfo(), q);
    TRec_VykazyJizdJizdy j{};
    while (q.next()) {
      if (!mapa.napln(q, &j))
        break;
      const auto v = nactene.find(j.vykazJizdId);
      if (v != nactene.end())
        v->AddPolozka(std::move(j));
    }
  }
  // In journey order, sorted here: on the server a month's journeys are a sort that spills to disk.
  for (TVykazJizd &v : nactene)
    std::stable_sort(v.Polozky.begin(), v.Polozky.begin() + v.PolozkyPocet,
                     [](const TRec_VykazyJizdJizdy &a, const TRec_VykazyJizdJizdy &b) { return a.porPol < b.porPol; });

  // The documents of every log first, then their numbers, drawn a year at a time under the year's series lock held
  // to the commit, in the order of the logs: a log the series has no more numbers for stops the run there.
  QList<std::pair<QUuid, QList<hx::billing::TDokladPoj_36>>> dokladyVykazu;
  QMap<qint16, int> potreba;
  for (const QUuid &v : vykazy) {
    const auto vykaz = nactene.constFind(v);
    if (vykaz == nactene.cend())
      continue;
    dokladyVykazu.append({v, doklady(*vykaz, cis)});
    for (const hx::billing::TDokladPoj_36 &x : std::as_const(dokladyVykazu.last().second))
      ++potreba[x.Zahlavi.Rec_PojDoklady36.rok];
    if (prubeh)
      prubeh(++pozice, pocet);
  }
  QHash<qint16, QList<qint32>> cisla;
  for (auto it = potreba.cbegin(); it != potreba.cend(); ++it) {
    const std::optional<QList<qint32>> c = cislaDokladu(db, it.key(), rada, it.value(), beh.drzitele);
    if (!c) {
      beh.chyba = TChybaDokladuCest::RadaDrzena;
      beh.vysledek.ok = false;
      return;
    }
    cisla.insert(it.key(), *c);
  }
  ZapisDokladu zapis;
  QList<QUuid> zpracovane;
  int dokladu = 0;
  for (auto &[v, d] : dokladyVykazu) {
    QMap<qint16, int> vykazu;
    for (const hx::billing::TDokladPoj_36 &x : std::as_const(d))
      ++vykazu[x.Zahlavi.Rec_PojDoklady36.rok];
    bool staci = true;
    for (auto it = vykazu.cbegin(); it != vykazu.cend() && staci; ++it)
      staci = cisla.value(it.key()).size() >= it.value();
    if (!staci) {
      beh.chyba = TChybaDokladuCest::CiselnaRada;
      beh.vysledek.ok = false;
      break;
    }
    for (hx::billing::TDokladPoj_36 &x : d) {
      TRec_PojDoklady36 &h = x.Zahlavi.Rec_PojDoklady36;
      h.dokl = h.ldoklpo = cisla[h.rok].takeFirst();
      zapis.pridej(db, x);
    }
    dokladu += int(d.size());
    zpracovane << v;
  }
  zapis.zapis(db);
  if (!zpracovane.isEmpty())
    hx::data::spust(db, QStringLiteral("update VykazyJizd set datCasZpracovani = ? where id = any(?::uuid[])"),
                    {razitko.toDateTime(), poleGuidu(zpracovane)});
  t.commit();
  beh.vysledek.vykazu += int(zpracovane.size());
  beh.vysledek.dokladu += dokladu;
}

} // namespace

QList<hx::billing::TDokladPoj_36> DokladyVykazu(const TVykazJizd &vykaz) {
  CiselnikyCest cis;
  return doklady(vykaz, cis);
}

TBehDokladuCest SestavDokladyCest(const QSqlDatabase &db, const THX_F_JIZDY04_Nastaveni &n, const TRec_CisRada &rada,
                                  const std::function<void(const QString &)> &krok,
                                  const std::function<void(int, int)> &prubeh) {
  TBehDokladuCest beh;
  const TDateTime razitko = TDateTime::now();
  QVariantList hodnoty;
  const QString podminka = PodminkaVykazu(n, hodnoty);

  // Each journey takes the requester of its patient's document of that day at the log's workplace and doctor;
  // of several such documents the latest. The requester is taken afresh at every run, so that one left by a run
  // that stopped follows the document corrected since. The documents of all the journeys are joined at once, their
  // workplace and doctor compared before any line is looked at, and each journey keeps its latest.
  if (krok)
    krok(QStringLiteral("Strpení, aktualizuji žadatele péče ve výkazech jízd dle vykázaných výkonů..."));
  {
    hx::data::Transakce t(db);
    hx::data::spust(
        db,
        QStringLiteral("update VykazyJizdJizdy as cil set icpZad = zad.icpZad from (select distinct on (jizdy.id) "
                       "jizdy.id, dok.icpZad from VykazyJizd as vykazy join VykazyJizdJizdy as jizdy on jizdy.vykazId = "
                       "vykazy.id join PojDoklady as dok on dok.pacId = jizdy.pacId and dok.pracoviste = "
                       "vykazy.pracoviste and dok.icp = vykazy.icp where ") +
            podminka +
            QStringLiteral(" and coalesce(dok.neplatny, 0) = 0 and "
                           "exists (select 1 from PojVykony as vyk where vyk.rok = dok.rok and vyk.dokl = dok.dokl and "
                           "coalesce(vyk.neplatny, 0) = 0 and cast(vyk.datVyk as date) = cast(jizdy.datCasPol as "
                           "date)) order by jizdy.id, dok.maxDat desc, dok.dokl desc) as zad where cil.id = zad.id"),
        hodnoty);
    t.commit();
  }
  if (krok)
    krok(QString());

  QList<QUuid> vykazy;
  {
    QSqlQuery q = hx::data::spust(
        db, QStringLiteral("select vykazy.id from VykazyJizd as vykazy where ") + podminka + QStringLiteral(" order by vykazy.minDat"),
        hodnoty);
    while (q.next())
      vykazy << QUuid(q.value(0).toString());
  }
  CiselnikyCest cis;
  int pozice = 0;
  const int pocet = int(vykazy.size());
  // The logs go in one transaction. A server error undoes it whole; they are then taken again one log a
  // transaction, so that the logs before the failing one stay processed, as each log is its own unit.
  try {
    zpracujVykazy(db, vykazy, rada, razitko, cis, beh, prubeh, pozice, pocet);
  } catch (const EHX_Databaze &) {
    if (vykazy.size() < 2)
      throw;
    beh = {};
    pozice = 0;
    for (const QUuid &v : std::as_const(vykazy)) {
      zpracujVykazy(db, {v}, rada, razitko, cis, beh, prubeh, pozice, pocet);
      if (!beh.vysledek.ok)
        break;
    }
  }
  if (prubeh)
    prubeh(pocet, pocet);
  return beh;
}

} // namespace hx::ekonomika
