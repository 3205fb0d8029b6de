// The birth-number check files: the list sent, the answer read back, the rewrite of the histories it gives.
#include "patients/register/kontrola_rc.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/davka_radku.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "core/data/record.h"
#include "patients/register/historie.h"

#include <QtCore/QIODevice>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <charconv>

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

namespace {

/// The day of a date as "YYYY-MM-DD" into `b`.
void textDne(TDateTime d, char (&b)[10]) {
  int r = 0, m = 0, n = 0;
  d.toDate().getDate(&r, &m, &n);
  for (int k = 3; k >= 0; --k, r /= 10)
    b[k] = char('0' + r % 10);
  b[4] = b[7] = '-';
  b[5] = char('0' + m / 10);
  b[6] = char('0' + m % 10);
  b[8] = char('0' + n / 10);
  b[9] = char('0' + n % 10);
}

/// The day of a date into a COPY row; no date is NULL, as in the arrays.
void denRadku(hx::data::DavkaRadku &d, TDateTime den) {
  if (den.isNull()) {
    d.null();
    return;
  }
  char b[10];
  textDne(den, b);
  d.doslova(QByteArray::fromRawData(b, 10));
}

/// A server array literal built value by value; an empty text and no date are NULL, as every writer of the
/// patient's rows stores them.
class TPole {
public:
  TPole &text(const QString &x) {
    dalsi();
    if (x.isEmpty()) {
      m_t += QLatin1String("NULL");
      return *this;
    }
    m_t += QLatin1Char('"');
    // Codes and numbers hold no quote or backslash: they are copied whole, the rest runs between escapes.
    qsizetype od = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
      if (x[i] == QLatin1Char('"') || x[i] == QLatin1Char('\\')) {
        m_t.append(QStringView(x).sliced(od, i - od));
        m_t += QLatin1Char('\\');
        od = i;
      }
    m_t.append(QStringView(x).sliced(od));
    m_t += QLatin1Char('"');
    return *this;
  }
  TPole &cislo(qint32 n, bool null = false) {
    dalsi();
    if (null) {
      m_t += QLatin1String("NULL");
      return *this;
    }
    char b[12];
    m_t += QLatin1String(b, std::to_chars(b, b + sizeof b, n).ptr);
    return *this;
  }
  /// The day of a date as "YYYY-MM-DD".
  TPole &den(TDateTime d) {
    dalsi();
    if (d.isNull()) {
      m_t += QLatin1String("NULL");
      return *this;
    }
    char b[10];
    textDne(d, b);
    m_t += QLatin1String(b, 10);
    return *this;
  }
  bool isEmpty() const { return m_t.isEmpty(); }
  QString hotovo() const { return m_t.isEmpty() ? QStringLiteral("{}") : m_t + QLatin1Char('}'); }

private:
  void dalsi() {
    if (m_t.isEmpty()) {
      m_t.reserve(4096);
      m_t += QLatin1Char('{');
    } else {
      m_t += QLatin1Char(',');
    }
  }
  QString m_t;
};

/// What the rewrite writes for one patient.
struct TPrepisPacienta {
  qint32 pacId = 0;
  QList<TRec_KartotekaPojisteni> pojisteni; ///< in the answer's order
  bool prestavet = false;                   ///< the registrations are written anew
  QList<TRec_KartotekaRegistrace> registrace;
  QString kodPoj; ///< empty: cleared
};

TPrepisPacienta prepisPacienta(qint32 pacId, const TSkupinaRC &skupina, const QList<TRec_KartotekaPojisteni> &puvodniPojisteni,
                               const QList<TRec_KartotekaRegistrace> &puvodniRegistrace) {
  TPrepisPacienta out;
  out.pacId = pacId;
  const TObdobiPojisteni *posledni = nullptr;
  for (const TObdobiPojisteni &p : skupina.pojisteni) {
    const TRec_KartotekaPojisteni *puvodni = puvodniRadek(puvodniPojisteni, p);
    TRec_KartotekaPojisteni r;
    r.pacId = pacId;
    r.kodPoj = p.kodPoj;
    r.druhPojisteni = p.druhPojisteni;
    r.cisPojist = puvodni && !puvodni->cisPojist.isEmpty() ? puvodni->cisPojist : skupina.rodCis;
    r.pojisteni = puvodni ? puvodni->pojisteni : QString();
    r.datz = den(p.platnostOd);
    r.datu = den(p.platnostDo);
    out.pojisteni << r;
    if (!posledni || den(p.platnostDo) > den(posledni->platnostDo))
      posledni = &p;
  }
  out.registrace = NoveRegistrace(puvodniRegistrace, skupina.pojisteni, out.prestavet);
  out.kodPoj = posledni && posledni->platnostDo.isOpenEnd() ? posledni->kodPoj : QString();
  return out;
}

/// The rows of a statement by patient, in the statement's order.
template <class R> QHash<qint32, QList<R>> radkyPacientu(const QSqlDatabase &db, const QString &sql, const QString &pacienti) {
  QSqlQuery q = hx::data::spust(db, sql, {pacienti});
  const hx::data::MapaSloupcu mapa(R::recordInfo(), q);
  QHash<qint32, QList<R>> out;
  while (q.next()) {
    R r;
    if (!mapa.napln(q, &r))
      throw EHX_Databaze(QStringLiteral("Import rodných čísel: historii pacienta nelze načíst."));
    out[r.pacId] << r;
  }
  return out;
}

/// The patients of the groups' birth numbers locked for the transaction, the first (lowest id) of each number.
QHash<QString, qint32> zamkniPacienty(const QSqlDatabase &db, const QList<TSkupinaRC> &skupiny, qsizetype od,
                                      qsizetype pocet) {
  TPole rodnaCisla;
  for (qsizetype i = od; i < od + pocet; ++i)
    if (!skupiny.at(i).rodCis.isEmpty())
      rodnaCisla.text(skupiny.at(i).rodCis);
  QHash<QString, qint32> pacienti;
  if (!rodnaCisla.isEmpty()) {
    // A refused lock is frequent; the statement runs unnamed, so refusals leave nothing on the server.
    QSqlQuery q = hx::data::spustPrikaz(
        db, QStringLiteral("select id, rodCis from Kartoteka where rodCis = any(?::text[]) order by id for update nowait"),
        {rodnaCisla.hotovo()}, false);
    while (q.next()) {
      const QString rc = q.value(1).toString();
      if (!pacienti.contains(rc))
        pacienti.insert(rc, q.value(0).toInt());
    }
  }
  return pacienti;
}

/// The rewrite of the groups in one transaction: the patients locked, their histories read and written with one
/// statement per table for all of them.
/// Returns the number of patients found; `bezPacienta` (when given) gets the groups of no patient.
qsizetype prepisBlok(const QSqlDatabase &db, const QList<TSkupinaRC> &skupiny, qsizetype od, qsizetype pocet,
                     qsizetype *bezPacienta = nullptr) {
  hx::data::Transakce t(db);
  const QHash<QString, qint32> pacienti = zamkniPacienty(db, skupiny, od, pocet);
  if (bezPacienta) {
    *bezPacienta = 0;
    for (qsizetype i = od; i < od + pocet; ++i)
      if (!pacienti.contains(skupiny.at(i).rodCis))
        ++*bezPacienta;
  }
  if (pacienti.isEmpty()) {
    t.commit();
    return 0;
  }
  TPole ids;
  for (qsizetype i = od; i < od + pocet; ++i)
    if (const auto it = pacienti.constFind(skupiny.at(i).rodCis); it != pacienti.cend())
      ids.cislo(it.value());
  const QString vsichni = ids.hotovo();
  const QHash<qint32, QList<TRec_KartotekaPojisteni>> pojisteni = radkyPacientu<TRec_KartotekaPojisteni>(
      db, QStringLiteral("select * from KartotekaPojisteni where pacId = any(?::int[]) order by pacId, datz, id"), vsichni);
  const QHash<qint32, QList<TRec_KartotekaRegistrace>> registrace = radkyPacientu<TRec_KartotekaRegistrace>(
      db, QStringLiteral("select * from KartotekaRegistrace where pacId = any(?::int[]) order by pacId, kodReg, datz, id"),
      vsichni);

  // The histories are worked out first: the old rows go before any new one is sent.
  QList<TPrepisPacienta> prepisy;
  prepisy.reserve(pacienti.size());
  TPole prestaveni, kPac, kKod;
  for (qsizetype i = od; i < od + pocet; ++i) {
    const TSkupinaRC &s = skupiny.at(i);
    const auto it = pacienti.constFind(s.rodCis);
    if (it == pacienti.cend())
      continue;
    prepisy << prepisPacienta(it.value(), s, pojisteni.value(it.value()), registrace.value(it.value()));
    const TPrepisPacienta &p = prepisy.last();
    if (p.prestavet)
      prestaveni.cislo(p.pacId);
    kPac.cislo(p.pacId);
    kKod.text(p.kodPoj);
  }

  // The rows go as COPY in the answer's order for each patient, the patients in the order of the groups; an
  // empty text and no date are NULL, as every writer of the patient's rows stores them.
  hx::data::spust(db, QStringLiteral("delete from KartotekaPojisteni where pacId = any(?::int[])"), {vsichni});
  {
    hx::data::DavkaRadku d(
        QStringLiteral("KartotekaPojisteni (pacId, kodPoj, druhPojisteni, cisPojist, pojisteni, datz, datu)"), 7);
    for (const TPrepisPacienta &p : std::as_const(prepisy))
      for (const TRec_KartotekaPojisteni &r : p.pojisteni) {
        d.cele(p.pacId).textNull(r.kodPoj).textNull(r.druhPojisteni).textNull(r.cisPojist).textNull(r.pojisteni);
        denRadku(d, r.datz);
        denRadku(d, r.datu);
        d.konec(db);
      }
    d.zapis(db);
  }
  if (!prestaveni.isEmpty()) {
    hx::data::spust(db, QStringLiteral("delete from KartotekaRegistrace where pacId = any(?::int[])"),
                    {prestaveni.hotovo()});
    hx::data::DavkaRadku d(QStringLiteral("KartotekaRegistrace (pacId, datz, datu, kodReg, cisPojist, kodPoj, kodICL, "
                                          "stavReg, datGen, rokDok, cisDok)"),
                           11);
    for (const TPrepisPacienta &p : std::as_const(prepisy))
      if (p.prestavet)
        for (const TRec_KartotekaRegistrace &r : p.registrace) {
          d.cele(p.pacId);
          denRadku(d, r.datz);
          denRadku(d, r.datu);
          d.textNull(r.kodReg).textNull(r.cisPojist).textNull(r.kodPoj).textNull(r.kodICL).textNull(r.stavReg);
          denRadku(d, r.datGen);
          r.rokDok == 0 ? d.null() : d.cele(r.rokDok);
          r.cisDok == 0 ? d.null() : d.cele(r.cisDok);
          d.konec(db);
        }
    d.zapis(db);
  }
  // The patients are looked up by their keys: joined to the pairs alone, the register would be read whole for
  // every block.
  hx::data::spust(db,
                  QStringLiteral("update Kartoteka k set kodPoj = s.kodPoj, kontrolaPoj = 0 from unnest(?::int[], "
                                 "?::text[]) as s(id, kodPoj) where k.id = s.id and k.id = any(?::int[])"),
                  {kPac.hotovo(), kKod.hotovo(), vsichni});
  t.commit();
  return pacienti.size();
}

} // namespace

TVysledekPrepisu PrepisPacienta(const QSqlDatabase &db, const TSkupinaRC &skupina) {
  return prepisBlok(db, {skupina}, 0, 1) ? TVysledekPrepisu::Prepsano : TVysledekPrepisu::BezPacienta;
}

void PrepisPacienty(const QSqlDatabase &db, const QList<TSkupinaRC> &skupiny, qsizetype od, qsizetype pocet,
                    qsizetype &hotovo, qsizetype *bezPacienta) {
  hotovo = 0;
  pocet = std::min(pocet, skupiny.size() - od);
  if (pocet <= 0)
    return;
  qsizetype bez = 0;
  try {
    prepisBlok(db, skupiny, od, pocet, &bez);
    hotovo = pocet;
    if (bezPacienta)
      *bezPacienta += bez;
    return;
  } catch (const EHX_Databaze &) {
    if (pocet == 1)
      throw;
  }
  // The block was rolled back whole: its patients are rewritten one by one, so that those before the one that
  // fails keep their new histories, as when each is rewritten on his own.
  for (; hotovo < pocet; ++hotovo) {
    prepisBlok(db, skupiny, od + hotovo, 1, &bez);
    if (bezPacienta)
      *bezPacienta += bez;
  }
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
