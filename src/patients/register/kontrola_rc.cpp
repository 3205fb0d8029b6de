// The birth-number check files: the list sent, the answer read back, the rewrite of the histories it gives.
#include "patients/register/kontrola_rc.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "patients/register/historie.h"

#include <QtCore/QIODevice>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::registr {

namespace {

TDateTime den(TDateTime d) { return d.datePart(); }

QString pole(const QString &radka, int od, int delka) { return radka.mid(od - 1, delka); }

/// The days two periods share, 0 when none; the open end counts as a far day.
qint64 spolecneDny(TDateTime od1, TDateTime do1, TDateTime od2, TDateTime do2) {
  const TDateTime od = std::max(den(od1), den(od2));
  const TDateTime po = std::min(den(do1), den(do2));
  return po < od ? 0 : od.daysTo(po) + 1;
}

qint64 vzdalenost(TDateTime od1, TDateTime do1, TDateTime od2, TDateTime do2) {
  if (den(do1) < den(od2))
    return den(do1).daysTo(den(od2));
  if (den(do2) < den(od1))
    return den(do2).daysTo(den(od1));
  return 0;
}

/// The earlier row of the insurer that the period takes its insured number and insurance code from: the one it
/// shares most days with, else the nearest one.
const TRec_KartotekaPojisteni *puvodniRadek(const QList<TRec_KartotekaPojisteni> &puvodni, const TObdobiPojisteni &p) {
  const TRec_KartotekaPojisteni *nejlepsi = nullptr;
  qint64 nejvic = -1, nejbliz = 0;
  for (const TRec_KartotekaPojisteni &r : puvodni) {
    if (r.kodPoj != p.kodPoj)
      continue;
    const qint64 s = spolecneDny(r.datz, r.datu, p.platnostOd, p.platnostDo);
    const qint64 v = vzdalenost(r.datz, r.datu, p.platnostOd, p.platnostDo);
    if (s > nejvic || (s == 0 && nejvic == 0 && v < nejbliz)) {
      nejlepsi = &r;
      nejvic = s;
      nejbliz = v;
    }
  }
  return nejlepsi;
}

bool stejnaRegistrace(const TRec_KartotekaRegistrace &a, const TRec_KartotekaRegistrace &b) {
  return a.kodReg == b.kodReg && a.kodICL == b.kodICL && a.cisPojist == b.cisPojist && a.stavReg == b.stavReg &&
         den(a.datGen) == den(b.datGen) && a.rokDok == b.rokDok && a.cisDok == b.cisDok;
}

} // namespace

QStringList NactiRodnaCislaProKontrolu(const QSqlDatabase &db) {
  QStringList out;
  // The numbers' own byte order, not the Czech collation of names: digits in ascending order as stored.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select rodCis from Kartoteka where coalesce(rodCis, '') <> '' and "
                                                   "kontrolaPoj = 1 order by rodCis collate \"C\""));
  while (q.next())
    out << q.value(0).toString();
  return out;
}

bool ZapisRadkuI01(QIODevice &soubor, const QString &rodCis) {
  if (rodCis.size() < 9)
    return true;
  const QByteArray radka = hx::text::zakoduj(rodCis, hx::text::KodovaStranka::Win1250) + QByteArrayLiteral("\r\n");
  return soubor.write(radka) == radka.size();
}

void RozdelPoleO01(const QByteArray &bajty, TRec_Pojisteni &rec, QString &od, QString &po) {
  const QString radka = hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250);
  rec = TRec_Pojisteni{};
  rec.rodCis = pole(radka, 1, 10);
  rec.pojisten = pole(radka, 11, 1);
  rec.kodPoj = pole(radka, 12, 3);
  rec.pojisteniAN = pole(radka, 15, 1);
  rec.druhPojisteni = pole(radka, 16, 1);
  od = pole(radka, 17, 8);
  po = pole(radka, 25, 8);
}

bool RozlozRadkuO01(const QByteArray &bajty, TRec_Pojisteni &rec, TDruhRadkyO01 &druh, QString &chyba) {
  QString od, po;
  RozdelPoleO01(bajty, rec, od, po);
  if (hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250).trimmed().isEmpty()) {
    druh = TDruhRadkyO01::Prazdny;
    return true;
  }
  // A blank or "0" (anything not above "0" in text order) is a number the insurer does not know.
  if (rec.kodPoj == QLatin1String("110") || rec.kodPoj == QLatin1String("990") ||
      rec.pojisten.isEmpty() || rec.pojisten.compare(QLatin1String("0")) <= 0) {
    druh = TDruhRadkyO01::ChybneCislo;
    return true;
  }
  if (rec.pojisteniAN != QLatin1String("A")) {
    druh = TDruhRadkyO01::Jiny;
    return true;
  }
  druh = TDruhRadkyO01::Obdobi;
  if (!PrevedDDMMRRRRNaDatum(od, rec.platnostOd)) {
    chyba = QStringLiteral("Chybné datum počátku pojištění \"%1\".").arg(od);
    return false;
  }
  if (!PrevedDDMMRRRRNaDatum(po, rec.platnostDo)) {
    chyba = QStringLiteral("Chybné datum konce pojištění \"%1\".").arg(po);
    return false;
  }
  if (rec.platnostDo.toDate().year() >= 3000)
    rec.platnostDo = TDateTime::openEnd();
  return true;
}

bool CteniO01::pridejRadku(const QByteArray &radka, QString &chyba) {
  const int cislo = ++m_odpoved.pocetRadku;
  TRec_Pojisteni rec;
  TDruhRadkyO01 druh;
  QString ch;
  if (!RozlozRadkuO01(radka, rec, druh, ch)) {
    chyba = QStringLiteral("Řádek %1: %2").arg(cislo).arg(ch);
    return false;
  }
  switch (druh) {
  case TDruhRadkyO01::ChybneCislo:
    m_odpoved.chybnaRC << rec.rodCis;
    break;
  case TDruhRadkyO01::Obdobi: {
    const QString rc = rec.rodCis.trimmed();
    if (m_odpoved.skupiny.isEmpty() || rec.rodCis != m_posledni) {
      m_posledni = rec.rodCis;
      if (!m_indexSkupin.contains(rc)) {
        m_indexSkupin.insert(rc, int(m_odpoved.skupiny.size()));
        m_odpoved.skupiny.append(TSkupinaRC{rc, {}});
      }
    }
    m_odpoved.skupiny[m_indexSkupin.value(rc)].pojisteni.append(
        TObdobiPojisteni{rec.kodPoj, rec.druhPojisteni, rec.platnostOd, rec.platnostDo});
    break;
  }
  default:
    break;
  }
  return true;
}

bool NactiOdpovedO01(const QByteArray &obsah, TOdpovedO01 &odpoved, QString &chyba) {
  CteniO01 cteni;
  qsizetype zacatek = 0;
  while (zacatek < obsah.size()) {
    qsizetype konec = obsah.indexOf('\n', zacatek);
    if (konec < 0)
      konec = obsah.size();
    QByteArray radka = obsah.mid(zacatek, konec - zacatek);
    if (radka.endsWith('\r'))
      radka.chop(1);
    if (!cteni.pridejRadku(radka, chyba))
      return false;
    zacatek = konec + 1;
  }
  odpoved = cteni.odpoved();
  return true;
}

QList<TRec_KartotekaRegistrace> NoveRegistrace(const QList<TRec_KartotekaRegistrace> &puvodni,
                                               const QList<TObdobiPojisteni> &pojisteni, bool &prestavet) {
  prestavet = false;
  for (const TRec_KartotekaRegistrace &r : puvodni) {
    QList<const TObdobiPojisteni *> jehoPojistovny;
    for (const TObdobiPojisteni &p : pojisteni)
      if (p.kodPoj == r.kodPoj)
        jehoPojistovny << &p;
    bool kryta = !jehoPojistovny.isEmpty() && den(jehoPojistovny.first()->platnostOd) <= den(r.datz) &&
                 den(jehoPojistovny.last()->platnostDo) >= den(r.datu);
    for (int i = 1; kryta && i < jehoPojistovny.size(); ++i)
      kryta = den(jehoPojistovny.at(i - 1)->platnostDo).addDays(1) == den(jehoPojistovny.at(i)->platnostOd);
    if (!kryta) {
      prestavet = true;
      break;
    }
  }
  if (!prestavet)
    return puvodni;

  // Rows of one doctor that continue each other without change become one before they are split again.
  QList<TRec_KartotekaRegistrace> spojene;
  for (int i = 0; i < puvodni.size(); ++i) {
    const TRec_KartotekaRegistrace &r = puvodni.at(i);
    if (i > 0 && stejnaRegistrace(r, puvodni.at(i - 1)) && den(puvodni.at(i - 1).datu).addDays(1) == den(r.datz))
      spojene.last().datu = r.datu;
    else
      spojene << r;
  }
  QList<TRec_KartotekaRegistrace> out;
  for (const TRec_KartotekaRegistrace &e : std::as_const(spojene))
    for (const TObdobiPojisteni &p : pojisteni) {
      if (den(p.platnostOd) > den(e.datu) || den(p.platnostDo) < den(e.datz))
        continue;
      TRec_KartotekaRegistrace n = e;
      n.id = 0;
      n.kodPoj = p.kodPoj;
      n.datz = std::max(den(e.datz), den(p.platnostOd));
      n.datu = std::min(den(e.datu), den(p.platnostDo));
      // Each part keeps the registration's state; a document stamp belongs to the insurer it was sent to.
      if (p.kodPoj != e.kodPoj) {
        n.datGen = TDateTime();
        n.rokDok = 0;
        n.cisDok = 0;
      }
      out << n;
    }
  return out;
}

TVysledekPrepisu PrepisPacienta(const QSqlDatabase &db, const TSkupinaRC &skupina) {
  hx::data::Transakce t(db);
  QSqlRecord radek;
  if (skupina.rodCis.isEmpty() ||
      !hx::data::zamkniRadek(db, QStringLiteral("Kartoteka"), QStringLiteral("rodCis"), skupina.rodCis, radek)) {
    t.commit();
    return TVysledekPrepisu::BezPacienta;
  }
  const qint32 pacId = radek.value(QStringLiteral("id")).toInt();

  const QList<TRec_KartotekaPojisteni> puvodniPojisteni = NactiPojisteni(db, pacId);
  hx::data::spust(db, QStringLiteral("delete from KartotekaPojisteni where pacId = ?"), {pacId});
  const TObdobiPojisteni *posledni = nullptr;
  for (const TObdobiPojisteni &p : skupina.pojisteni) {
    const TRec_KartotekaPojisteni *puvodni = puvodniRadek(puvodniPojisteni, p);
    hx::data::spust(db,
                    QStringLiteral("insert into KartotekaPojisteni (pacId, kodPoj, druhPojisteni, cisPojist, pojisteni, datz, "
                                   "datu) values (?, ?, ?, ?, ?, ?, ?)"),
                    {pacId, hodnotaTextu(p.kodPoj), hodnotaTextu(p.druhPojisteni),
                     hodnotaTextu(puvodni && !puvodni->cisPojist.isEmpty() ? puvodni->cisPojist : skupina.rodCis),
                     hodnotaTextu(puvodni ? puvodni->pojisteni : QString()), hodnotaData(den(p.platnostOd)),
                     hodnotaData(den(p.platnostDo))});
    if (!posledni || den(p.platnostDo) > den(posledni->platnostDo))
      posledni = &p;
  }

  QList<TRec_KartotekaRegistrace> puvodniRegistrace;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from KartotekaRegistrace where pacId = ? order by kodReg, datz, id"),
                                {pacId});
  while (q.next()) {
    TRec_KartotekaRegistrace r;
    hx::data::NaplnRec(q.record(), r);
    puvodniRegistrace << r;
  }
  bool prestavet = false;
  const QList<TRec_KartotekaRegistrace> nove = NoveRegistrace(puvodniRegistrace, skupina.pojisteni, prestavet);
  if (prestavet) {
    hx::data::spust(db, QStringLiteral("delete from KartotekaRegistrace where pacId = ?"), {pacId});
    for (const TRec_KartotekaRegistrace &r : nove)
      hx::data::spust(db,
                      QStringLiteral("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, cisPojist, kodPoj, kodICL, "
                                     "stavReg, datGen, rokDok, cisDok) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {pacId, hodnotaData(r.datz), hodnotaData(r.datu), hodnotaTextu(r.kodReg), hodnotaTextu(r.cisPojist),
                       hodnotaTextu(r.kodPoj), hodnotaTextu(r.kodICL), hodnotaTextu(r.stavReg), hodnotaData(r.datGen),
                       r.rokDok == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(r.rokDok),
                       r.cisDok == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(r.cisDok)});
  }

  const QString kodPoj = posledni && posledni->platnostDo.isOpenEnd() ? posledni->kodPoj : QString();
  hx::data::spust(db, QStringLiteral("update Kartoteka set kodPoj = ?, kontrolaPoj = 0 where id = ?"),
                  {hodnotaTextu(kodPoj), pacId});
  t.commit();
  return TVysledekPrepisu::Prepsano;
}

TChybneRC PopisChybnehoRC(const QSqlDatabase &db, const QString &rodCis) {
  TChybneRC out;
  out.rodCis = rodCis.left(10);
  QSqlRecord r;
  if (hx::data::prvniRadek(db,
                           QStringLiteral("select k.titul, k.jmeno, k.prijmeni, p.naz from Kartoteka k left join "
                                          "KartotekaEvidence e on e.pacId = k.id left join CisPracoviste p on p.kod = "
                                          "e.pracoviste where k.rodCis = ? order by k.id, e.id limit 1"),
                           {rodCis.trimmed()}, r)) {
    out.pacient = SpojTexty({r.value(0).toString(), r.value(1).toString(), r.value(2).toString()}, QStringLiteral(" ")).left(40);
    out.pracoviste = r.value(3).toString().left(30);
  }
  return out;
}

} // namespace hx::registr
