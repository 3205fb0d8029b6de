// The trip documents: requesters, documents per insurer and requester, pricing, numbers, the stamp.
#include "economics/doklady_cest.h"

#include "billing/documents/zruseni_dokladu.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::ekonomika {

namespace {

QVariant text(const QString &s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }
QVariant uuid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
QVariant cas(TDateTime t) { return t.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(t.toDateTime()); }
QVariant castka(Currency c) { return c.toString(4, QLatin1Char('.')); }

// The insurer's rate asks for the requester on trip documents.
bool zadatelDokladu36(const QString &kodPoj, const TRec_VykazyJizd &z, TDateTime den) {
  TRec_CisSaz s;
  s.kod_poj = kodPoj;
  s.kod_icl = z.icp;
  s.kod_odb = z.odb;
  s.datz = den;
  return NactiRec_CisSaz(s) && s.povIcpZadDok36;
}

} // namespace

QString PodminkaVykazu(const THX_F_JIZDY04_Nastaveni &n, QVariantList &hodnoty) {
  QStringList c{QStringLiteral("(vykazy.datCasZpracovani is null)"), QStringLiteral("(vykazy.rok = ?)"),
                QStringLiteral("(vykazy.mesic >= ?) and (vykazy.mesic <= ?)")};
  hodnoty << n.rok << n.mesicOd << n.mesicDo;
  // The doctors' list is typed by the user: the builder writes its items as escaped text literals.
  const QString lekari = SestavPodminkuRozsahuText(n.lekari.trimmed(), QStringLiteral("vykazy.icp"));
  if (!lekari.isEmpty())
    c << lekari;
  return SpojPodminky(c);
}

QList<hx::billing::TDokladPoj_36> DokladyVykazu(const TVykazJizd &vykaz) {
  const TRec_VykazyJizd &z = vykaz.Zahlavi;
  std::vector<TRec_VykazyJizdJizdy> jizdy(vykaz.Polozky.begin(), vykaz.Polozky.begin() + vykaz.PolozkyPocet);
  // The rate is one per insurer and day: the log's forty journeys of a few days ask a few times.
  QHash<QPair<QString, double>, bool> zadatel;
  for (TRec_VykazyJizdJizdy &j : jizdy) {
    const QPair<QString, double> klic{j.kodPoj, j.datCasPol.datePart().days()};
    auto i = zadatel.find(klic);
    if (i == zadatel.end())
      i = zadatel.insert(klic, zadatelDokladu36(j.kodPoj, z, j.datCasPol.datePart()));
    if (!*i)
      j.icpZad.clear();
  }

  QList<hx::billing::TDokladPoj_36> doklady;
  for (const TRec_VykazyJizdJizdy &j : jizdy) {
    bool uz = false;
    for (const auto &d : std::as_const(doklady))
      uz = uz || (d.Zahlavi.Rec_PojDoklady36.kodpoj == j.kodPoj && d.Zahlavi.Rec_PojDoklady36.icpZad == j.icpZad);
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
    h.icpZad = j.icpZad;
    hx::billing::TDokladPoj_36 d;
    d.SetZahlavi(h);
    doklady << d;
  }

  for (hx::billing::TDokladPoj_36 &d : doklady) {
    TRec_PojDoklady36 &h = d.Zahlavi.Rec_PojDoklady36;
    TRec_CisLek l;
    l.kod_icl = h.icp;
    l.datz = z.maxDat.datePart();
    h.kodDop = NactiRec_CisLek(l) ? l.vychoziKodDop : QString();
    TRec_CisDOP dop;
    dop.kod = h.kodDop;
    dop.datz = z.maxDat.datePart();
    if (h.kodDop.isEmpty() || !NactiRec_CisDOP(dop))
      dop = TRec_CisDOP{};
    TRec_CisSazbyDOP sazba;
    sazba.kodPoj = h.kodpoj;
    sazba.stred = h.stred;
    sazba.kodDop = dop.kod;
    sazba.datz = z.maxDat.datePart();
    const bool smluvni = !dop.kod.isEmpty() && NactiRec_CisSazbyDOP(sazba);
    const bool tarif = dop.smsaz != QLatin1String("A") && dop.smpau != QLatin1String("A") && dop.smpmn != QLatin1String("A");
    for (const TRec_VykazyJizdJizdy &j : jizdy) {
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
      if (j.kodPoj != h.kodpoj || j.icpZad != h.icpZad) {
        r.informativniRadek = true;
      } else {
        r.kod = dop.kod;
        if (tarif) {
          r.body = r.pocet * dop.bod;
          r.pma = dop.cen * qint64(r.pocet);
        } else if (smluvni) {
          r.pma = dop.vakm == QLatin1String("1") ? sazba.smCena * qint64(r.pocet) : sazba.smCena;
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

TBehDokladuCest SestavDokladyCest(const QSqlDatabase &db, const THX_F_JIZDY04_Nastaveni &n, const TRec_CisRada &rada,
                                  const std::function<void(const QString &)> &krok,
                                  const std::function<void(int, int)> &prubeh) {
  TBehDokladuCest beh;
  const TDateTime razitko = TDateTime::now();
  QVariantList hodnoty;
  const QString podminka = PodminkaVykazu(n, hodnoty);

  // Each journey takes the requester of its patient's document of that day at the log's workplace and doctor;
  // of several such documents the latest.
  if (krok)
    krok(QStringLiteral("Strpení, aktualizuji žadatele péče ve výkazech jízd dle vykázaných výkonů..."));
  {
    const QString doklad = QStringLiteral(
        "from PojDoklady as dok where dok.pacId = jizdy.pacId and dok.pracoviste = vykazy.pracoviste and dok.icp = "
        "vykazy.icp and coalesce(dok.neplatny, 0) = 0 and exists (select 1 from PojVykony as vyk where vyk.rok = "
        "dok.rok and vyk.dokl = dok.dokl and coalesce(vyk.neplatny, 0) = 0 and cast(jizdy.datCasPol as date) = "
        "cast(vyk.datVyk as date))");
    hx::data::Transakce t(db);
    hx::data::spust(db,
                    QStringLiteral("update VykazyJizdJizdy as jizdy set icpZad = (select dok.icpZad ") + doklad +
                        QStringLiteral(" order by dok.maxDat desc, dok.dokl desc limit 1) from VykazyJizd as vykazy "
                                       "where jizdy.vykazId = vykazy.id and ") +
                        podminka + QStringLiteral(" and exists (select 1 ") + doklad + QStringLiteral(")"),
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
  int pozice = 0;
  for (const QUuid &id : std::as_const(vykazy)) {
    hx::data::Transakce t(db);
    QSqlRecord radek;
    // A log processed or deleted since the list was read is passed over.
    if (hx::data::prvniRadek(db, QStringLiteral("select * from VykazyJizd where id = ? and datCasZpracovani is null for update"),
                             {uuid(id)}, radek)) {
      TVykazJizd vykaz;
      NaplnRec_VykazyJizd(radek, vykaz.Zahlavi);
      QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from VykazyJizdJizdy where vykazId = ? order by porPol"), {uuid(id)});
      while (q.next()) {
        TRec_VykazyJizdJizdy j;
        NaplnRec_VykazyJizdJizdy(q.record(), j);
        vykaz.AddPolozka(j);
      }
      QList<hx::billing::TDokladPoj_36> doklady = DokladyVykazu(vykaz);
      if (!doklady.isEmpty() && !hx::data::zamkniRaduTabulky(db, QStringLiteral("PojDoklady"), beh.drzitele)) {
        beh.chyba = TChybaDokladuCest::RadaDrzena;
        beh.vysledek.ok = false;
        return beh;
      }
      for (hx::billing::TDokladPoj_36 &d : doklady) {
        TRec_PojDoklady36 &h = d.Zahlavi.Rec_PojDoklady36;
        qint32 dokl = 0;
        if (!hx::doklady::PridelCisloDokladu(db, h.rok, rada, dokl)) {
          beh.chyba = TChybaDokladuCest::CiselnaRada;
          beh.vysledek.ok = false;
          return beh;
        }
        h.id = QUuid::createUuid();
        h.dokl = h.ldoklpo = dokl;
        hx::data::spust(db,
                        QStringLiteral("insert into PojDoklady (id, pracoviste, ordinace, rok, mesic, dokl, ldoklpo, typdok, "
                                       "charDok, icp, odb, stred, psymbol, icpZad, kodpoj, kodPojisteni, druhPojisteni, minDat, "
                                       "maxDat) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null, null, ?, ?)"),
                        {uuid(h.id), h.pracoviste, text(h.ordinace), h.rok, h.mesic, h.dokl, h.ldoklpo, h.typdok, h.charDok, h.icp,
                         h.odb, text(h.stred), text(h.psymbol), text(h.icpZad), h.kodpoj, cas(h.minDat), cas(h.maxDat)});
        hx::data::spust(db, QStringLiteral("insert into PojDoklady36 (id, dokId, kodDop) values (?, ?, ?)"),
                        {uuid(QUuid::createUuid()), uuid(h.id), h.kodDop});
        for (qint32 i = 0; i < d.VykonyPocet; ++i) {
          const TRec_PojVykony36 &r = d.Vykony[size_t(i)];
          const QUuid idVyk = QUuid::createUuid();
          hx::data::spust(db,
                          QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, porCis) "
                                         "values (?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                          {uuid(idVyk), h.rok, h.dokl, cas(r.datVyk), r.kod, r.pocet, r.body, castka(r.pma), r.porCis});
          hx::data::spust(db,
                          QStringLiteral("insert into PojVykony36 (id, rok, dokl, idVyk, cisPojist, kodPoj, odjezd, prijezd, "
                                         "odkudIdAdr, odkudTypAdr, odkudUlice, odkudObec, odkudPsc, cilIdAdr, cilTypAdr, cilUlice, "
                                         "cilObec, cilPsc, informativniRadek) values (?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, '', "
                                         "'', ?, ?, ?, ?)"),
                          {uuid(QUuid::createUuid()), h.rok, h.dokl, uuid(idVyk), r.cisPojist, r.kodPoj,
                           cas(TDateTime()), cas(TDateTime()), r.odkudUlice,
                           r.odkudObec, r.odkudPsc, r.cilUlice, r.cilObec, r.cilPsc,
                           r.informativniRadek ? QVariant(1) : QVariant(QMetaType::fromType<int>())});
        }
        ++beh.vysledek.dokladu;
      }
      hx::data::spust(db, QStringLiteral("update VykazyJizd set datCasZpracovani = ? where id = ?"), {cas(razitko), uuid(id)});
      t.commit();
      ++beh.vysledek.vykazu;
    }
    ++pozice;
    if (prubeh)
      prubeh(pozice, int(vykazy.size()));
  }
  return beh;
}

} // namespace hx::ekonomika
