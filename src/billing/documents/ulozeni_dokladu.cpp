// Saving, deleting and re-billing insurer documents.
#include "billing/documents/ulozeni_dokladu.h"

#include "billing/documents/texty_dokladu.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/prikazy.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace hx::doklady {

namespace {

using hx::data::spust;

// The rows of a save go to the server with its commit (or its next read), in one round trip: workstations saving at
// once wait on the year's numbering lock only as long as the server takes to write them.
void zapis(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  hx::data::spustPozdeji(db, sql, hodnoty);
}

QVariant text(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant datum(TDateTime d) {
  return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime());
}
QVariant guid(const QUuid &u) { return u.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.toString(QUuid::WithoutBraces)); }
QVariant bit(bool b) { return b ? QVariant(1) : QVariant(QMetaType(QMetaType::Int)); }
QVariant penize(const Currency &c) { return hx::data::fieldValue(hx::data::FieldType::Currency, &c); }
QUuid novyGuid() { return QUuid::createUuid(); }

// A number the server draws in the save's own send is known to the workstation only once the commit is back; until
// then the headers hold it as a mark of its draw, far below the editor's own provisional numbers, and the rows send
// the server's number in its place.
constexpr qint32 kZnackaCisla = std::numeric_limits<qint32>::min();
qint32 znackaCisla(int poradi) { return kZnackaCisla + poradi; }
bool jeZnackaCisla(qint32 dokl) { return dokl < kZnackaCisla + 0x10000; }
QVariant cislo(qint32 dokl) {
  return jeZnackaCisla(dokl) ? QVariant::fromValue(hx::data::CisloTransakce{dokl - kZnackaCisla}) : QVariant(dokl);
}

/// The numbers a save draws on the server, in the order of their draws, each read once the save's statements went.
class CislaUlozeni {
public:
  /// The number of a new header: the one it has when still free, else the next of the series; the year's lock is
  /// taken first and held until the commit. The mark it holds until then.
  qint32 prideleno(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 vlastni) {
    const int poradi = int(m_cisla.size()) + 1;
    m_cisla.push_back(hx::data::PrideleneCisloDokladuPozdeji(db, rok, rada, cislo(vlastni), poradi));
    return znackaCisla(poradi);
  }
  /// The number a mark stands for, once the save's statements went; any other number as it is.
  qint32 cisloZnacky(qint32 dokl) const {
    if (!jeZnackaCisla(dokl))
      return dokl;
    const std::size_t i = std::size_t(dokl - kZnackaCisla - 1);
    return i < m_cisla.size() ? m_cisla[i]->toInt() : 0;
  }

private:
  std::vector<std::shared_ptr<const QVariant>> m_cisla;
};

void vlozHlavicku(const QSqlDatabase &db, TRec_PojDoklady &h) {
  h.id = novyGuid();
  zapis(db,
        QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, ordinace, rok, mesic, dokl, ldoklpo, typdok, charDok, "
                       "icp, odb, stred, psymbol, kodpoj, cispojist, kodPojisteni, icpZad, odbZad, stredZad, datZad, minDat, "
                       "maxDat, druhPojisteni) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {guid(h.id), h.pacId, text(h.pracoviste), text(h.ordinace), h.rok, h.mesic, cislo(h.dokl), cislo(h.ldoklpo), h.typdok,
         text(h.charDok), text(h.icp), text(h.odb), text(h.stred), text(h.psymbol), text(h.kodpoj), text(h.cispojist),
         text(h.kodPojisteni), text(h.icpZad), text(h.odbZad), text(h.stredZad), datum(h.datZad), datum(h.minDat),
         datum(h.maxDat), text(h.druhPojisteni)});
}

void prepisHlavicku(const QSqlDatabase &db, const TRec_PojDoklady &h) {
  zapis(db,
        QStringLiteral("update PojDoklady set pacId = ?, pracoviste = ?, ordinace = ?, rok = ?, mesic = ?, dokl = ?, ldoklpo = ?, "
                       "typdok = ?, charDok = ?, icp = ?, odb = ?, stred = ?, psymbol = ?, kodpoj = ?, cispojist = ?, "
                       "kodPojisteni = ?, icpZad = ?, odbZad = ?, stredZad = ?, datZad = ?, minDat = ?, maxDat = ?, "
                       "druhPojisteni = ? where id = ?"),
        {h.pacId, text(h.pracoviste), text(h.ordinace), h.rok, h.mesic, cislo(h.dokl), cislo(h.ldoklpo), h.typdok,
         text(h.charDok), text(h.icp), text(h.odb), text(h.stred), text(h.psymbol), text(h.kodpoj), text(h.cispojist),
         text(h.kodPojisteni), text(h.icpZad), text(h.odbZad), text(h.stredZad), datum(h.datZad), datum(h.minDat),
         datum(h.maxDat), text(h.druhPojisteni), guid(h.id)});
}

void vlozDiagnozu(const QSqlDatabase &db, qint16 rok, qint32 dokl, const char *typ, const QUuid &idVyk, const QString &dia) {
  zapis(db, QStringLiteral("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (?, ?, ?, ?, ?, ?)"),
        {guid(novyGuid()), rok, cislo(dokl), QLatin1String(typ), guid(idVyk), dia});
}
void vlozNahradu(const QSqlDatabase &db, qint16 rok, qint32 dokl, const char *typ, const QUuid &idVyk, const QString &nah) {
  zapis(db, QStringLiteral("insert into PojNahrady (id, rok, dokl, typ, idVyk, nah) values (?, ?, ?, ?, ?, ?)"),
        {guid(novyGuid()), rok, cislo(dokl), QLatin1String(typ), guid(idVyk), nah});
}

/// Every row below the stored header of (R, D): diagnoses and compensation codes, lines with their extensions,
/// the drug documents of the group and the header's extension row.
void smazPodHlavickou(const QSqlDatabase &db, const TRec_PojDoklady &h) {
  const QVariantList rd = {h.rok, h.dokl};
  zapis(db, QStringLiteral("delete from PojNahrady where rok = ? and dokl = ?"), rd);
  zapis(db, QStringLiteral("delete from PojDiagnozy where rok = ? and dokl = ?"), rd);
  zapis(db, QStringLiteral("delete from PojDiagnozy where rok = ? and dokl in (select dokl from PojDoklady where rok = ? "
                           "and ldoklpo = ? and dokl <> ldoklpo)"),
        {h.rok, h.rok, h.dokl});
  for (const char *t : {"PojVykony05", "PojVykony36", "PojVykony80", "PojVykony"})
    zapis(db, QStringLiteral("delete from %1 where rok = ? and dokl = ?").arg(QLatin1String(t)), rd);
  zapis(db, QStringLiteral("delete from PojLeciva where rok = ? and (ldoklpo = ? or dokl = ?)"), {h.rok, h.dokl, h.dokl});
  zapis(db, QStringLiteral("delete from PojDoklady where rok = ? and ldoklpo = ? and dokl <> ldoklpo"), rd);
  for (const char *t : {"PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36"})
    zapis(db, QStringLiteral("delete from %1 where dokId = ?").arg(QLatin1String(t)), {guid(h.id)});
}

void meze(TDateTime d, TDateTime &min, TDateTime &max) {
  if (d.isNull())
    return;
  if (min.isNull() || d < min)
    min = d;
  if (max.isNull() || d > max)
    max = d;
}

void vlozVykon(const QSqlDatabase &db, const TRec_PojDoklady &h, const TRec_PojVykony &v, bool odb, bool zub) {
  zapis(db,
        QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, kva, zub, pocet, odb, body, bodyCiste, pma) values "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {guid(v.id), h.rok, cislo(h.dokl), datum(v.datVyk), v.kod, zub ? text(v.kva) : text({}), zub ? text(v.zub) : text({}),
         v.pocet, odb ? text(v.odb) : text({}), v.body, v.bodyCiste, penize(v.pma)});
}

void vlozLecivo(const QSqlDatabase &db, const TRec_PojDoklady &h, const TRec_PojLeciva &l, bool zub, bool ctrnactka) {
  zapis(db,
        QStringLiteral("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, kva, zub, zvl, mno, cena, vlastniCena, "
                       "konecnaCena, neuctovat) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {guid(l.id), h.rok, cislo(h.dokl), cislo(h.ldoklpo), datum(l.datLec), l.typKod, l.kod, zub ? text(l.kva) : text({}),
         zub ? text(l.zub) : text({}), text(l.zvl), l.mno, penize(l.cena), l.vlastniCena ? 1 : 0,
         ctrnactka ? penize(l.konecnaCena) : QVariant(QMetaType(QMetaType::Double)),
         ctrnactka ? bit(l.neuctovat) : QVariant(QMetaType(QMetaType::Int))});
}

void zneplatni(const QSqlDatabase &db, const char *tabulka, const QUuid &puvId) {
  if (!puvId.isNull())
    zapis(db, QStringLiteral("update %1 set neplatny = 1 where id = ?").arg(QLatin1String(tabulka)), {guid(puvId)});
}


} // namespace

QString textCiselneRady() {
  return QStringLiteral("Není možné přidělit číslo dokladu.\n\nPravděpodobně došlo k překročení nastavené číselné řady "
                        "dokladů!");
}

bool DalsiVolneCislo(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo) {
  return hx::data::DalsiCisloDokladu(db, rok, rada, cislo);
}

namespace {

/// The save inside the transaction of a held header lock: a failed save goes back to where it began and the lock
/// stays for the user's next attempt.
class BodUlozeni {
public:
  explicit BodUlozeni(const QSqlDatabase &db) : m_db(db) { spust(m_db, QStringLiteral("savepoint ulozeni_dokladu")); }
  ~BodUlozeni() {
    if (!m_aktivni)
      return;
    // What the failed save held back for its commit is not sent at all.
    hx::data::zahodOdlozeneZapisy(m_db);
    try {
      spust(m_db, QStringLiteral("rollback to savepoint ulozeni_dokladu"));
    } catch (const EHX_Databaze &) {
      // The connection is gone; the transaction with it.
    }
  }
  void potvrd() {
    spust(m_db, QStringLiteral("release savepoint ulozeni_dokladu"));
    m_aktivni = false;
  }

private:
  QSqlDatabase m_db;
  bool m_aktivni = true;
};

} // namespace

namespace {

// The typed extension of the header of the types that have one, the drug group of the aids' document included.
void vlozRozsireniHlavicky(const QSqlDatabase &db, const TDokladEditoru &d, const TRec_PojDoklady &h) {
  const QString &t = h.typdok;
  if (t == QLatin1String("12") || t == QLatin1String("14")) {
    TRec_PojDoklady12 e = d.hlavicka12;
    if (t == QLatin1String("14")) {
      const TRec_PojDoklady14 &c = d.hlavicka14;
      e.datVyd = c.datVyd;
      e.rodPris = c.rodPris;
      e.uhrada = c.uhrada;
      e.zvlPol = c.zvlPol;
    }
    if (t == QLatin1String("12")) {
      zapis(db, QStringLiteral("insert into PojDoklady12 (id, dokId, datVyd, rodPris, uhrada, zvlPol) values (?, ?, ?, ?, ?, ?)"),
            {guid(novyGuid()), guid(h.id), datum(e.datVyd), text(e.rodPris.toUpper()), text(e.uhrada), text(e.zvlPol.toUpper())});
    } else {
      const TRec_PojDoklady14 &c = d.hlavicka14;
      const QUuid skupina = novyGuid();
      zapis(db, QStringLiteral("insert into PojDoklady14 (id, dokId, datVyd, rodPris, uhrada, zvlPol, indSkupinaLecId) values "
                               "(?, ?, ?, ?, ?, ?, ?)"),
            {guid(novyGuid()), guid(h.id), datum(c.datVyd), text(c.rodPris.toUpper()), text(c.uhrada),
             text(c.zvlPol.toUpper()), guid(skupina)});
      TRec_PojLeciva s{};
      s.id = skupina;
      s.datLec = c.datVyd;
      s.typKod = QStringLiteral("3");
      s.kod = c.indSkupina;
      s.zvl = c.zvlPol;
      s.mno = 1;
      s.cena = c.indSkupinaCena;
      s.vlastniCena = c.indSkupinaVlastniCena;
      s.konecnaCena = c.indSkupinaKonecnaCena;
      s.neuctovat = c.indSkupinaNeuctovat;
      vlozLecivo(db, h, s, false, true);
    }
  } else if (t == QLatin1String("34")) {
    const TRec_PojDoklady34 &e = d.hlavicka34;
    zapis(db,
          QStringLiteral("insert into PojDoklady34 (id, dokId, spz, datTrans, odjezd, prijezd, odkudIdAdr, odkudTypAdr, "
                         "odkudObec, odkudUlice, odkudPsc, kamIdAdr, kamTypAdr, kamObec, kamUlice, kamPsc, doprovod, "
                         "imobilniPacient) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          {guid(novyGuid()), guid(h.id), text(e.spz.toUpper()), datum(e.datTrans), datum(e.odjezd), datum(e.prijezd),
           text(e.odkudIdAdr), text(e.odkudTypAdr), text(e.odkudObec), text(e.odkudUlice), text(e.odkudPsc),
           text(e.kamIdAdr), text(e.kamTypAdr), text(e.kamObec), text(e.kamUlice), text(e.kamPsc), e.doprovod ? 1 : 0,
           e.imobilniPacient ? 1 : 0});
  } else if (t == QLatin1String("36")) {
    zapis(db, QStringLiteral("insert into PojDoklady36 (id, dokId, kodDop) values (?, ?, ?)"),
          {guid(novyGuid()), guid(h.id), text(d.hlavicka36.kodDop)});
  }
}

void vlozDiagnozyDokladu(const QSqlDatabase &db, const TypDokladu &typ, const TDokladEditoru &d, const TRec_PojDoklady &h) {
  if (typ.hlavniDiagnoza)
    vlozDiagnozu(db, h.rok, h.dokl, "H", {}, h.dia);
  if (typ.ostatnichDiagnoz > 0)
    for (const QString &o : d.ostatniDiagnozy)
      if (!o.isEmpty())
        vlozDiagnozu(db, h.rok, h.dokl, "O", {}, o);
  if (typ.nahradyDokladu)
    for (const QString &n : d.nahrady)
      vlozNahradu(db, h.rok, h.dokl, "H", {}, n);
}

void vlozVykony(const QSqlDatabase &db, const TypDokladu &typ, const TRec_PojDoklady &h, const QList<TRec_PojVykony> &vykony,
                const QList<QSqlRecord> &radkyVykonu, bool preuctovaniRadku) {
  const QString &t = h.typdok;
  const bool sOdb = t == QLatin1String("01") || t == QLatin1String("01s");
  for (int i = 0; i < vykony.size(); ++i) {
    const TRec_PojVykony &r = vykony.at(i);
    const QSqlRecord &row = radkyVykonu.at(i);
    if (t == QLatin1String("80")) {
      zapis(db, QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk) values (?, ?, ?, ?)"),
            {guid(r.id), h.rok, cislo(h.dokl), datum(r.datVyk)});
      const TRec_PojVykony80 e = zRadku<TRec_PojVykony80>(row);
      zapis(db, QStringLiteral("insert into PojVykony80 (id, rok, dokl, idVyk, cisPojist, prijmeni, jmeno) values (?, ?, ?, ?, ?, ?, ?)"),
            {guid(novyGuid()), h.rok, cislo(h.dokl), guid(r.id), text(e.cisPojist), text(e.prijmeni.left(30)),
             text(e.jmeno.left(24))});
    } else {
      vlozVykon(db, h, r, sOdb, t == QLatin1String("01s"));
      if (t == QLatin1String("05")) {
        zapis(db, QStringLiteral("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (?, ?, ?, ?, ?)"),
              {guid(novyGuid()), h.rok, cislo(h.dokl), guid(r.id), text(row.value(QStringLiteral("cisPojist")).toString())});
      } else if (t == QLatin1String("36")) {
        const TRec_PojVykony36 e = zRadku<TRec_PojVykony36>(row);
        zapis(db,
              QStringLiteral("insert into PojVykony36 (id, rok, dokl, idVyk, cisPojist, kodPoj, odjezd, prijezd, odkudIdAdr, "
                             "odkudTypAdr, odkudUlice, odkudObec, odkudPsc, cilIdAdr, cilTypAdr, cilUlice, cilObec, cilPsc) "
                             "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {guid(novyGuid()), h.rok, cislo(h.dokl), guid(r.id), text(e.cisPojist), text(e.kodPoj), datum(e.odjezd),
               datum(e.prijezd), text(e.odkudIdAdr), text(e.odkudTypAdr), text(e.odkudUlice), text(e.odkudObec),
               text(e.odkudPsc), text(e.cilIdAdr), text(e.cilTypAdr), text(e.cilUlice), text(e.cilObec), text(e.cilPsc)});
      }
      if (typ.diagnozaRadku && !r.dia.isEmpty())
        vlozDiagnozu(db, h.rok, h.dokl, "V", r.id, r.dia);
      if (typ.nahradaRadku && !r.nah.isEmpty())
        vlozNahradu(db, h.rok, h.dokl, "V", r.id, r.nah);
    }
    if (preuctovaniRadku)
      zneplatni(db, "PojVykony", r.puvId);
  }
}

// The drug documents of the group, one per `dokl` of the lines, each numbered from the series in the save's send.
// Gives back the lines' numbers with the marks of their documents' numbers.
QMap<qint32, qint32> vlozDokladyLeciv(const QSqlDatabase &db, const TypDokladu &typ, const TRec_PojDoklady &h,
                                      const QList<TRec_PojLeciva> &leciva, const TRec_CisRada &rada, bool preuctovaniRadku,
                                      CislaUlozeni &cislaUlozeni) {
  QMap<qint32, qint32> cisla; // the lines' number -> the drug document's number as stored
  std::optional<TRec_PojDoklady> lec;
  qint32 aktualni = 0;
  for (int i = 0; i < leciva.size(); ++i) {
    TRec_PojLeciva l = leciva.at(i);
    if (!lec || l.dokl != aktualni) {
      aktualni = l.dokl;
      if (lec)
        prepisHlavicku(db, *lec);
      lec = h;
      lec->typdok = typ.typLeciv;
      lec->dia.clear();
      lec->dokl = cisla.value(l.dokl, l.dokl);
      // Another document of the year may hold the number by now; the main document holds its own.
      if (lec->dokl == h.dokl)
        lec->dokl = 0;
      lec->ldoklpo = h.dokl;
      lec->minDat = lec->maxDat = TDateTime();
      lec->dokl = cislaUlozeni.prideleno(db, h.rok, rada, lec->dokl);
      cisla.insert(l.dokl, lec->dokl);
      vlozHlavicku(db, *lec);
    }
    meze(l.datLec, lec->minDat, lec->maxDat);
    vlozLecivo(db, *lec, l, h.typdok == QLatin1String("01s"), false);
    if (!l.dia.isEmpty())
      vlozDiagnozu(db, lec->rok, lec->dokl, "L", l.id, l.dia);
    if (preuctovaniRadku)
      zneplatni(db, "PojLeciva", l.puvId);
  }
  if (lec)
    prepisHlavicku(db, *lec);
  return cisla;
}

// After the save: the editor's lines are stored ones, and the typed headers take the common part as saved.
void oznacUlozene(TDokladEditoru &d, TPametovaTabulka *lecTab, const TRec_PojDoklady &h) {
  if (d.vykony)
    for (int i = 0; i < d.vykony->pocet(); ++i)
      d.vykony->nastav(i, QStringLiteral("new"), false);
  if (lecTab)
    for (int i = 0; i < lecTab->pocet(); ++i)
      lecTab->nastav(i, QStringLiteral("new"), false);
  spojHlavicku(h, d.hlavicka12);
  spojHlavicku(h, d.hlavicka14);
  spojHlavicku(h, d.hlavicka34);
  spojHlavicku(h, d.hlavicka36);
}

// The editor's lines as the save writes them, and the span of their days.
struct RadkyDokladu {
  QList<TRec_PojVykony> vykony;
  QList<QSqlRecord> radkyVykonu;
  QList<TRec_PojLeciva> leciva;
  TDateTime min, max;
};

RadkyDokladu prevezmiRadky(const TDokladEditoru &d, TPametovaTabulka *lecTab) {
  RadkyDokladu r;
  if (d.vykony)
    for (int i = 0; i < d.vykony->pocet(); ++i) {
      r.radkyVykonu << d.vykony->radek(i);
      r.vykony << zRadku<TRec_PojVykony>(r.radkyVykonu.last());
      meze(r.vykony.last().datVyk, r.min, r.max);
    }
  if (lecTab)
    for (int i = 0; i < lecTab->pocet(); ++i) {
      r.leciva << zRadku<TRec_PojLeciva>(lecTab->radek(i));
      meze(r.leciva.last().datLec, r.min, r.max);
    }
  return r;
}

// The numbers the server drew, now that the save is back: the header's, and the drug documents' on their lines.
void doplnCislaServeru(TDokladEditoru &d, const CislaUlozeni &cisla, const QMap<qint32, qint32> &cislaLeciv) {
  TRec_PojDoklady &h = d.hlavicka;
  h.dokl = cisla.cisloZnacky(h.dokl);
  h.ldoklpo = cisla.cisloZnacky(h.ldoklpo);
  if (!cislaLeciv.isEmpty())
    for (int i = 0; i < d.leciva->pocet(); ++i) {
      const qint32 c = d.leciva->radek(i).value(QStringLiteral("dokl")).toInt();
      if (cislaLeciv.contains(c))
        d.leciva->nastav(i, QStringLiteral("dokl"), cisla.cisloZnacky(cislaLeciv.value(c)));
    }
}

// A text of the document longer than its column holds: the server names only the type's length, so the values the
// save wrote are measured against the columns of their tables, the table of the refused statement first.
struct HodnotaDokladu {
  QString tabulka;
  QString sloupec;
  QString text;
  QString zaznam;  ///< which record of the document ("hlavičky dokladu", "2. řádku výkonů")
  bool radek;      ///< a line's field (its box is a line box) rather than the header's
  QString popisek = {}; ///< the box's label where the column names no box of its own
};

void pridejHodnoty(QList<HodnotaDokladu> &out, const QStringList &tabulky, const QSqlRecord &r, const QString &zaznam,
                   bool radek) {
  for (int i = 0; i < r.count(); ++i)
    if (r.value(i).metaType().id() == QMetaType::QString)
      for (const QString &t : tabulky)
        out.append({t, r.fieldName(i), r.value(i).toString(), zaznam, radek});
}

template <class Rec>
void pridejHodnoty(QList<HodnotaDokladu> &out, const QString &tabulka, const Rec &rec, const QString &zaznam) {
  for (const hx::data::FieldInfo &f : Rec::recordInfo())
    if (f.column && f.type == hx::data::FieldType::String)
      out.append({tabulka, QString::fromLatin1(f.name), *static_cast<const QString *>(f.constMember(&rec)), zaznam, false});
}

QString popisekSloupce(const QString &sloupec, const QString &t, bool radek) {
  for (const TPopisPole &p : radek ? poleRadku() : poleZahlavi())
    if (proTyp(p, t) && QString::fromLatin1(p.pole).compare(sloupec, Qt::CaseInsensitive) == 0) {
      QString popisek = popisekPole(p, t).trimmed();
      if (popisek.endsWith(QLatin1Char(':')))
        popisek.chop(1);
      return popisek;
    }
  return {};
}

QString textDlouheHodnoty(const QSqlDatabase &db, const TDokladEditoru &d, const TPametovaTabulka *lecTab,
                          const QString &prikaz) {
  const TRec_PojDoklady &h = d.hlavicka;
  const QString &t = h.typdok;
  QList<HodnotaDokladu> hodnoty;
  const QString hlavicka = QStringLiteral("hlavičky dokladu");
  pridejHodnoty(hodnoty, QStringLiteral("PojDoklady"), h, hlavicka);
  pridejHodnoty(hodnoty, QStringLiteral("PojDoklady12"), d.hlavicka12, hlavicka);
  pridejHodnoty(hodnoty, QStringLiteral("PojDoklady14"), d.hlavicka14, hlavicka);
  pridejHodnoty(hodnoty, QStringLiteral("PojDoklady34"), d.hlavicka34, hlavicka);
  pridejHodnoty(hodnoty, QStringLiteral("PojDoklady36"), d.hlavicka36, hlavicka);
  hodnoty.append({QStringLiteral("PojDiagnozy"), QStringLiteral("dia"), h.dia, hlavicka, false});
  for (const QString &o : d.ostatniDiagnozy)
    hodnoty.append({QStringLiteral("PojDiagnozy"), QStringLiteral("dia"), o, hlavicka, false, QStringLiteral("O. dia.")});
  for (const QString &n : d.nahrady)
    hodnoty.append({QStringLiteral("PojNahrady"), QStringLiteral("nah"), n, hlavicka, false, QStringLiteral("Náhrady")});
  const QStringList tabulkyVykonu{QStringLiteral("PojVykony"), QStringLiteral("PojVykony05"), QStringLiteral("PojVykony36"),
                                  QStringLiteral("PojVykony80"), QStringLiteral("PojDiagnozy"), QStringLiteral("PojNahrady")};
  for (int i = 0; d.vykony && i < d.vykony->pocet(); ++i) {
    QSqlRecord r = d.vykony->radek(i);
    // The collective document's names are cut to their columns as they are written.
    if (t == QLatin1String("80"))
      for (const char *jmeno : {"prijmeni", "jmeno"})
        r.remove(r.indexOf(QLatin1String(jmeno)));
    pridejHodnoty(hodnoty, tabulkyVykonu, r, QStringLiteral("%1. řádku výkonů").arg(i + 1), true);
  }
  for (int i = 0; lecTab && i < lecTab->pocet(); ++i)
    pridejHodnoty(hodnoty, {QStringLiteral("PojLeciva"), QStringLiteral("PojDiagnozy")}, lecTab->radek(i),
                  (d.pomucky ? QStringLiteral("%1. řádku pomůcek") : QStringLiteral("%1. řádku léčiv")).arg(i + 1), true);

  // The columns with a length of every table the save writes, names in lower case.
  QHash<QString, int> meze;
  QSqlQuery q = spust(db, QStringLiteral("select lower(c.relname) || '.' || lower(a.attname), a.atttypmod - 4 from pg_attribute a "
                                         "join pg_class c on c.oid = a.attrelid where c.relnamespace = 'public'::regnamespace "
                                         "and lower(c.relname) like 'poj%' and a.attnum > 0 and not a.attisdropped "
                                         "and a.atttypid in ('varchar'::regtype, 'bpchar'::regtype) and a.atttypmod > 4"));
  while (q.next())
    meze.insert(q.value(0).toString(), q.value(1).toInt());
  static const QRegularExpression cil(QStringLiteral("^\\s*(?:insert\\s+into|update)\\s+(\\w+)"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QString odmitnuta = cil.match(prikaz).captured(1).toLower();
  std::optional<HodnotaDokladu> nalez;
  qsizetype delka = 0;
  int nejvyse = 0;
  for (int kolo = 0; kolo < 2 && !nalez; ++kolo)
    for (const HodnotaDokladu &v : std::as_const(hodnoty)) {
      if ((kolo == 0) != (v.tabulka.toLower() == odmitnuta))
        continue;
      const auto mez = meze.constFind(v.tabulka.toLower() + QLatin1Char('.') + v.sloupec.toLower());
      const qsizetype znaku = v.text.toUcs4().size();
      if (mez != meze.cend() && znaku > *mez) {
        nalez = v;
        delka = znaku;
        nejvyse = *mez;
        break;
      }
    }
  if (!nalez)
    return {};
  const QString popisek = nalez->popisek.isEmpty() ? popisekSloupce(nalez->sloupec, t, nalez->radek) : nalez->popisek;
  const QString pole = popisek.isEmpty() ? QStringLiteral("Hodnota sloupce %1").arg(nalez->sloupec)
                                         : QStringLiteral("Pole „%1“").arg(popisek);
  return QStringLiteral("Doklad nelze uložit: %1 %2 má %3 znaků, databáze pro ně dovoluje nejvýše %4 (sloupec %5 tabulky %6).")
      .arg(pole.at(0).toLower() + pole.mid(1), nalez->zaznam)
      .arg(delka)
      .arg(nejvyse)
      .arg(nalez->sloupec, nalez->tabulka);
}

} // namespace

VysledekUlozeni UlozDoklad(const QSqlDatabase &db, TDokladEditoru &d, const PriznakyUlozeni &p, const TRec_CisRada &rada,
                           hx::data::ZamekRadku *zamek) {
  VysledekUlozeni v;
  TRec_PojDoklady &h = d.hlavicka;
  const QString t = h.typdok;
  const TypDokladu *typ = typDokladu(t);
  if (!typ) {
    v.chyba = ChybaUlozeni::Databaze;
    return v;
  }
  const TRec_PojDoklady ulozena = h;
  TPametovaTabulka *lecTab = d.leciva ? d.leciva : d.pomucky;
  const RadkyDokladu radky = prevezmiRadky(d, lecTab);
  const QList<TRec_PojVykony> &vykony = radky.vykony;
  const QList<QSqlRecord> &radkyVykonu = radky.radkyVykonu;
  const QList<TRec_PojLeciva> &leciva = radky.leciva;
  h.minDat = radky.min;
  h.maxDat = radky.max;
  if (!radky.max.isNull()) {
    h.rok = qint16(radky.max.toDate().year());
    h.mesic = qint8(radky.max.toDate().month());
  }
  CislaUlozeni cislaUlozeni;
  QMap<qint32, qint32> cislaLeciv;
  try {
    // A lock whose transaction the server dropped while the user typed is taken again before anything is written.
    if (zamek)
      zamek->obnov();
    const bool podZamkem = zamek && zamek->aktivni();
    std::optional<hx::data::Transakce> tx;
    std::optional<BodUlozeni> bod;
    if (podZamkem)
      bod.emplace(db);
    else
      tx.emplace(db);
    if (!p.novy)
      smazPodHlavickou(db, ulozena);
    // Everything from the draw on goes to the server with the commit, in one send: the year's lock is held only
    // while the server writes the rows.
    if (p.novy || h.rok != ulozena.rok)
      h.dokl = cislaUlozeni.prideleno(db, h.rok, rada, h.dokl);
    h.ldoklpo = h.dokl;
    if (p.novy)
      vlozHlavicku(db, h);
    else
      prepisHlavicku(db, h);

    // The header extension.
    vlozRozsireniHlavicky(db, d, h);

    // Diagnoses and compensation codes of the document.
    vlozDiagnozyDokladu(db, *typ, d, h);

    // Procedure lines with their extensions.
    vlozVykony(db, *typ, h, vykony, radkyVykonu, p.preuctovaniRadku);

    // Aid lines of the document itself, or the drug documents of the group (one per `dokl` of the lines).
    if (d.pomucky) {
      for (const TRec_PojLeciva &l : leciva) {
        vlozLecivo(db, h, l, false, t == QLatin1String("14"));
        if (p.preuctovaniRadku)
          zneplatni(db, "PojLeciva", l.puvId);
      }
    } else if (!leciva.isEmpty()) {
      cislaLeciv = vlozDokladyLeciv(db, *typ, h, leciva, rada, p.preuctovaniRadku, cislaUlozeni);
    }
    if (p.preuctovaniDokladu)
      zapis(db, QStringLiteral("update PojDoklady set neplatny = 1 where rok = ? and ldoklpo = ?"),
            {p.puvodni.rok, p.puvodni.ldoklpo});
    if (podZamkem) {
      bod->potvrd();
      zamek->potvrd();
    } else {
      tx->commit();
    }
  } catch (const EHX_Databaze &e) {
    h = ulozena;
    if (hx::data::jeVycerpanaRada(e)) {
      v.chyba = ChybaUlozeni::CiselnaRada;
      return v;
    }
    v.chyba = ChybaUlozeni::Databaze;
    v.zprava = e.zprava();
    // The server says only that some text is too long: the field and its record are found by the values written.
    if (e.sqlState() == QLatin1String("22001")) {
      try {
        if (const QString pole = textDlouheHodnoty(db, d, lecTab, e.prikaz()); !pole.isEmpty())
          v.zprava = pole;
      } catch (const EHX_Databaze &) {
        // The catalog cannot be read now; the server's general text stays.
      }
    }
    return v;
  }
  doplnCislaServeru(d, cislaUlozeni, cislaLeciv);
  oznacUlozene(d, lecTab, h);
  return v;
}

void SmazDoklad(const QSqlDatabase &db, const TRec_PojDoklady &h, hx::data::ZamekRadku *zamek) {
  if (zamek && zamek->aktivni()) {
    // As a save under the lock: a failed delete goes back to where it began and the lock stays usable.
    zamek->obnov();
    BodUlozeni bod(db);
    smazPodHlavickou(db, h);
    spust(db, QStringLiteral("delete from PojDoklady where id = ?"), {guid(h.id)});
    bod.potvrd();
    zamek->potvrd();
    return;
  }
  hx::data::Transakce tx(db);
  smazPodHlavickou(db, h);
  spust(db, QStringLiteral("delete from PojDoklady where id = ?"), {guid(h.id)});
  tx.commit();
}

bool PojisteniPacienta(const QSqlDatabase &db, qint32 pacId, TDateTime den, TRec_KartotekaPojisteni &pojisteni) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select * from KartotekaPojisteni where pacId = ? and (datz is null or datz <= ?) and "
                                           "(datu is null or datu >= ?) order by datz desc nulls last limit 1"),
                            {pacId, den.toDateTime(), den.datePart().toDateTime()}, r))
    return false;
  return NaplnRec_KartotekaPojisteni(r, pojisteni);
}

QPair<QString, QString> textPreuctovani(ChybaPreuctovani chyba) {
  switch (chyba) {
  case ChybaPreuctovani::Neplatny:
    return {QStringLiteral("Přeúčtování individuálního dokladu"), QStringLiteral("Doklad je neplatný, nelze jej přeúčtovat!")};
  case ChybaPreuctovani::Nevyuctovan:
    return {QStringLiteral("Přeúčtování individuálního dokladu"),
            QStringLiteral("Doklad nebyl ještě vyúčtován, nelze jej přeúčtovat!")};
  case ChybaPreuctovani::BezPojisteni:
    return {QStringLiteral("Pojištění pacienta"), QStringLiteral("Pacient nemá nastavené pojištění pro dané období!")};
  case ChybaPreuctovani::CiselnaRada:
    return {QStringLiteral("Přidělení čísla dokladu"), textCiselneRady()};
  case ChybaPreuctovani::Zadna:
    break;
  }
  return {};
}

namespace {

/// The copy's header from the billed one: a new number, the insurance of the billed month, the character by
/// whether the insurer or the insured number changed.
ChybaPreuctovani hlavickaKopie(const QSqlDatabase &db, const TRec_PojDoklady &b, const TRec_CisRada &rada,
                               TRec_PojDoklady &k) {
  TRec_KartotekaPojisteni poj{};
  QString kodpoj = b.kodpoj, cispojist = b.cispojist, kodPojisteni = b.kodPojisteni, druh = b.druhPojisteni;
  if (b.pacId != 0) {
    if (!PojisteniPacienta(db, b.pacId, ZjistiPosledniDenMesice(b.rok, b.mesic), poj))
      return ChybaPreuctovani::BezPojisteni;
    kodpoj = poj.kodPoj;
    cispojist = poj.cisPojist;
    kodPojisteni = poj.pojisteni;
    druh = poj.druhPojisteni;
  }
  qint32 cislo = 0;
  if (!DalsiVolneCislo(db, b.rok, rada, cislo))
    return ChybaPreuctovani::CiselnaRada;
  const QString t = b.typdok;
  k = b;
  k.id = {};
  k.dokl = k.ldoklpo = cislo;
  k.davka = 0;
  k.porDav = 0;
  k.neplatny = false;
  k.kodpoj = kodpoj;
  k.cispojist = cispojist;
  k.kodPojisteni = kodPojisteni;
  k.druhPojisteni = druh.isEmpty() ? QStringLiteral("1") : druh;
  const bool vzdyDvojka = t == QLatin1String("12") || t == QLatin1String("14") || t == QLatin1String("34") || t == QLatin1String("36");
  k.charDok = vzdyDvojka || (kodpoj == b.kodpoj && cispojist == b.cispojist) ? QStringLiteral("2") : QStringLiteral("1");
  if (t == QLatin1String("05") || t == QLatin1String("80") || t == QLatin1String("36"))
    k.dia.clear();
  return ChybaPreuctovani::Zadna;
}

ChybaPreuctovani overVyuctovani(const TRec_PojDoklady &b) {
  if (b.neplatny)
    return ChybaPreuctovani::Neplatny;
  if (b.davka == 0)
    return ChybaPreuctovani::Nevyuctovan;
  return ChybaPreuctovani::Zadna;
}

/// A new insured number of the copy goes onto the lines of the types that carry one per line.
void cisloPojistenceNaRadky(TDokladEditoru &k, const QString &puvodni) {
  const QString t = k.hlavicka.typdok;
  if (!k.vykony || k.hlavicka.cispojist.isEmpty() || k.hlavicka.cispojist == puvodni ||
      !(t == QLatin1String("05") || t == QLatin1String("80") || t == QLatin1String("36")))
    return;
  for (int i = 0; i < k.vykony->pocet(); ++i)
    k.vykony->nastav(i, QStringLiteral("cisPojist"), k.hlavicka.cispojist);
}

} // namespace

ChybaPreuctovani PripravPreuctovaniDokladu(const QSqlDatabase &db, const TRec_PojDoklady &vyuctovany,
                                           const TTabulkyEditoru &tabulky, const TRec_CisRada &rada, TDokladEditoru &kopie,
                                           PriznakyUlozeni &priznaky) {
  TDokladEditoru puvodni;
  if (!NactiDoklad(db, vyuctovany.rok, vyuctovany.ldoklpo ? vyuctovany.ldoklpo : vyuctovany.dokl, tabulky, puvodni, true))
    return ChybaPreuctovani::Nevyuctovan;
  if (const ChybaPreuctovani c = overVyuctovani(puvodni.hlavicka); c != ChybaPreuctovani::Zadna)
    return c;
  TRec_PojDoklady k{};
  if (const ChybaPreuctovani c = hlavickaKopie(db, puvodni.hlavicka, rada, k); c != ChybaPreuctovani::Zadna)
    return c;
  const QString t = k.typdok;
  kopie = puvodni;
  kopie.hlavicka = k;
  if (t == QLatin1String("05") || t == QLatin1String("80") || t == QLatin1String("36") || t == QLatin1String("12") ||
      t == QLatin1String("14")) {
    kopie.ostatniDiagnozy.clear();
    kopie.nahrady.clear();
  }
  spojHlavicku(k, kopie.hlavicka12);
  spojHlavicku(k, kopie.hlavicka14);
  spojHlavicku(k, kopie.hlavicka34);
  spojHlavicku(k, kopie.hlavicka36);
  for (TPametovaTabulka *tab : {kopie.vykony, kopie.leciva, kopie.pomucky})
    if (tab)
      for (int i = 0; i < tab->pocet(); ++i)
        if (tab != kopie.leciva)
          tab->nastav(i, QStringLiteral("dokl"), k.dokl);
  cisloPojistenceNaRadky(kopie, puvodni.hlavicka.cispojist);
  priznaky = {};
  priznaky.novy = true;
  priznaky.preuctovaniDokladu = true;
  priznaky.puvodni = puvodni.hlavicka;
  return ChybaPreuctovani::Zadna;
}

ChybaPreuctovani PripravPreuctovaniRadku(const QSqlDatabase &db, TDokladEditoru &d, const TRec_CisRada &rada,
                                         PriznakyUlozeni &priznaky) {
  if (const ChybaPreuctovani c = overVyuctovani(d.hlavicka); c != ChybaPreuctovani::Zadna)
    return c;
  TRec_PojDoklady k{};
  if (const ChybaPreuctovani c = hlavickaKopie(db, d.hlavicka, rada, k); c != ChybaPreuctovani::Zadna)
    return c;
  const TRec_PojDoklady puvodni = d.hlavicka;
  const QString t = k.typdok;
  for (TPametovaTabulka *tab : {d.vykony, d.leciva, d.pomucky}) {
    if (!tab)
      continue;
    for (int i = tab->pocet() - 1; i >= 0; --i) {
      const QSqlRecord &r = tab->radek(i);
      // An invalid line was replaced already: copying it again would bill it twice.
      if (!r.value(QStringLiteral("ozn")).toBool() || r.value(QStringLiteral("neplatny")).toBool()) {
        tab->odeber(i);
        continue;
      }
      tab->nastav(i, QStringLiteral("puvId"), r.value(QStringLiteral("id")));
      tab->nastav(i, QStringLiteral("id"), novyGuid());
      tab->nastav(i, QStringLiteral("new"), true);
      tab->nastav(i, QStringLiteral("neplatny"), false);
      tab->nastav(i, QStringLiteral("ozn"), false);
      // All marked drug lines form one new drug document, numbered when the copy is saved.
      tab->nastav(i, QStringLiteral("dokl"), tab == d.leciva ? -1 : k.dokl);
    }
  }
  if (d.leciva && !d.leciva->prazdna() && d.vykony && d.vykony->prazdna()) {
    QSqlRecord r = d.vykony->prazdnyRadek();
    r.setValue(QStringLiteral("new"), true);
    r.setValue(QStringLiteral("id"), novyGuid());
    r.setValue(QStringLiteral("datVyk"), d.leciva->radek(0).value(QStringLiteral("datLec")));
    r.setValue(QStringLiteral("kod"), QStringLiteral("99999"));
    r.setValue(QStringLiteral("pocet"), 1);
    r.setValue(QStringLiteral("neplatny"), false);
    r.setValue(QStringLiteral("ozn"), false);
    d.vykony->pridej(r);
  }
  if (t == QLatin1String("12") || t == QLatin1String("14")) {
    k.icpZad.clear();
    k.stredZad.clear();
  } else if (t == QLatin1String("34")) {
    k.icpZad.clear();
    k.odbZad.clear();
    k.stredZad.clear();
    d.hlavicka34.spz.clear();
  }
  d.hlavicka = k;
  spojHlavicku(k, d.hlavicka12);
  spojHlavicku(k, d.hlavicka14);
  spojHlavicku(k, d.hlavicka34);
  spojHlavicku(k, d.hlavicka36);
  priznaky = {};
  priznaky.novy = true;
  priznaky.preuctovaniRadku = true;
  priznaky.puvodni = puvodni;
  return ChybaPreuctovani::Zadna;
}

} // namespace hx::doklady
