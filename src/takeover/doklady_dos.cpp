// The document step of the DOS take-over.
#include "takeover/doklady_dos.h"

#include "core/data/HX_U_DM.h"
#include "takeover/import_dos.h"
#include "takeover/zapis_davkou.h"

#include <QtSql/QSqlQuery>

#include <cmath>

namespace hx::prevzeti {

namespace {
// The numbers as the take-over writes them: a zero one or a zero amount as NULL.
ZapisDavkou &cislo(ZapisDavkou &z, qint64 n) { return n ? z.Cele(n) : z.Null(); }
ZapisDavkou &castka(ZapisDavkou &z, Currency c) { return c.isZero() ? z.Null() : z.Castka(c); }

// Later by the calendar. The lines' dates are days without a time, whose day count orders them as their local
// times do; a day before the year 100, which has no local time, is earlier than any other.
bool pozdeji(TDateTime a, TDateTime b) {
  // Invalid days are settled before the comparison: a valid day is later than an invalid one, and
  // of two invalid ones neither is later.
  const bool platnyA = a.toDate().isValid(), platnyB = b.toDate().isValid();
  if (!platnyA || !platnyB)
    return platnyA;
  return a > b;
}
const QString kMark = QString::fromLatin1(kPrevodDos);

// The values are later appended by position, without column names, so the order of this list and
// the order of the calls that write a row must change together.
std::unique_ptr<ZapisDavkou> tabulka(const QSqlDatabase &db, const char *nazev, const char *sloupce) {
  return std::make_unique<ZapisDavkou>(db, QString::fromLatin1(nazev),
                                       QString::fromLatin1(sloupce).split(QLatin1Char(','), Qt::SkipEmptyParts));
}
} // namespace

ImportDokladuDos::ImportDokladuDos(const QSqlDatabase &db, const QString &pracoviste)
    : m_db(db), m_pracoviste(pracoviste.trimmed()) {
  m_pojDoklady = tabulka(db, "PojDoklady", "id,pacId,rok,mesic,dokl,ldoklpo,typdok,icp,odb,stred,kodpoj,cispojist,icpZad,"
                                           "odbZad,stredZad,datZad,minDat,maxDat,davka,pracoviste,prevod");
  m_doklady34 = tabulka(db, "PojDoklady34", "id,dokId,spz,odkudObec,kamObec,doprovod,prevod");
  m_doklady36 = tabulka(db, "PojDoklady36", "id,dokId,kodDop,prevod");
  m_vykony = tabulka(db, "PojVykony", "id,rok,dokl,datVyk,kod,kva,zub,pocet,odb,body,pma,prevod");
  m_vykony05 = tabulka(db, "PojVykony05", "id,idVyk,rok,dokl,cisPojist,prevod");
  m_vykony36 = tabulka(db, "PojVykony36", "id,idVyk,rok,dokl,cisPojist,odjezd,prijezd,cilObec,prevod");
  m_leciva = tabulka(db, "PojLeciva", "id,rok,dokl,ldoklpo,datLec,typKod,kod,kva,zub,zvl,mno,cena,prevod");
  m_diagnozy = tabulka(db, "PojDiagnozy", "id,rok,dokl,typ,dia,idVyk,prevod");
  m_nahrady = tabulka(db, "PojNahrady", "id,rok,dokl,typ,nah,idVyk,prevod");
  // The rows come with the highest id first and a later insert replaces an earlier one, so of two
  // patients with the same birth number and ids 9 and 5, the map keeps 5.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select rodCis, id from Kartoteka where rodCis is not null order by id desc"));
  while (q.next())
    m_pacienti.insert(q.value(0).toString().trimmed(), q.value(1).toInt());
  m_doklad.id = m_klice.novy();
}

ImportDokladuDos::~ImportDokladuDos() = default;

bool ImportDokladuDos::NactiSeznam(const QString &nazevSouboru, const QList<QByteArray> &radky) {
  m_seznam.Nacti(nazevSouboru, radky);
  return !m_seznam.JePrazdny();
}

// An unknown patient gives 0, which cislo() writes as NULL. The number is trimmed here just as the
// map's keys were when loaded.
qint32 ImportDokladuDos::pacient(const QString &cisPojist) { return m_pacienti.value(cisPojist.trimmed(), 0); }

double ImportDokladuDos::bodyZaKilometr(const QString &kodDop, TDateTime den) {
  if (den.isNull())
    return 0;
  // The result is kept by code and day, since many lines share both. A missing rate is kept as 0
  // too, so it is not asked for again.
  const QString klic = kodDop + QLatin1Char('|') + den.datePart().toDateTime().date().toString(Qt::ISODate);
  if (auto it = m_body.constFind(klic); it != m_body.cend())
    return *it;
  // If several validity periods cover the day, the one that started last wins.
  QSqlQuery q = hx::data::spust(
      m_db, QStringLiteral("select bod from CisVZP_Doprava where kod = ? and datz <= ? and datu >= ? order by datz desc limit 1"),
      {kodDop, den.datePart().toDateTime(), den.datePart().toDateTime()});
  const double body = q.next() ? q.value(0).toDouble() : 0;
  m_body.insert(klic, body);
  return body;
}

void ImportDokladuDos::datumRadku(TDateTime d) {
  if (d.isNull())
    return;
  if (m_doklad.minDat.isNull())
    m_doklad.minDat = d;
  if (m_doklad.maxDat.isNull() || pozdeji(d, m_doklad.maxDat))
    m_doklad.maxDat = d;
}

// For lines of persons A, A, B the state goes from Jeden to Vice and the number and patient are
// cleared. A further line of A changes nothing, because Vice is left only at the next header.
void ImportDokladuDos::pojistenecRadku(const QString &cisPojist) {
  // A document of several insured persons belongs to none of them.
  if (m_pojistenec == Pojistenec::Zadny) {
    // The first line's person replaces the one taken from the header.
    m_pojistenec = Pojistenec::Jeden;
    m_doklad.cispojist = cisPojist;
    m_doklad.pacId = pacient(cisPojist);
  } else if (m_pojistenec == Pojistenec::Jeden && cisPojist != m_doklad.cispojist) {
    m_pojistenec = Pojistenec::Vice;
    m_doklad.cispojist.clear();
    m_doklad.pacId = 0;
  }
}

// Codes of a performance carry the id of its PojVykony row, while those of a header are passed a
// null id. The replacements below work the same way.
void ImportDokladuDos::diagnozy(const QStringList &kody, QStringView typ, qint64 dokl, const QUuid &idVyk,
                                const MistoRadku &m) {
  for (const QString &kod : kody)
    m_diagnozy->Guid(m_klice.novy()).Cele(m_rok).Cele(dokl).Text(typ).Text(kod).Guid(idVyk).Text(kMark).Konec(m);
}

void ImportDokladuDos::nahrady(const QStringList &kody, QStringView typ, qint64 dokl, const QUuid &idVyk,
                               const MistoRadku &m) {
  for (const QString &kod : kody)
    m_nahrady->Guid(m_klice.novy()).Cele(m_rok).Cele(dokl).Text(typ).Text(kod).Guid(idVyk).Text(kMark).Konec(m);
}

// A document is written only when the next one begins or the file ends, because its date range,
// and for some kinds its patient, come from the lines after its header.
void ImportDokladuDos::ZapisDoklad() {
  const Doklad &d = m_doklad;
  // Both dates are needed for a row. They are cleared after writing, so a second call without new
  // dated lines writes nothing.
  if (!d.minDat.isNull() && !d.maxDat.isNull()) {
    const qint64 davka = m_seznam.Davka(m_mesic, m_rok, d.dokl, d.ldoklpo);
    const QString stredZad = d.stredZad == QLatin1String("000000") ? QString() : d.stredZad;
    ZapisDavkou &z = *m_pojDoklady;
    // The nested calls still append from the inside out: the id first, then the patient or NULL,
    // then the rest in the column order set in the constructor.
    cislo(z.Guid(d.id), d.pacId).Cele(m_rok).Cele(m_mesic).Cele(d.dokl).Cele(d.ldoklpo).Text(d.typdok);
    z.Pole(d.icp).Pole(d.odb).Pole(d.stred).Pole(d.kodpoj).Pole(d.cispojist).Pole(d.icpZad).Pole(d.odbZad).Pole(stredZad);
    cislo(z.Datum(d.datZad).Datum(d.minDat).Datum(d.maxDat), davka).Pole(m_pracoviste).Text(kMark).Konec(m_mistoDokladu);
    // These rows refer to the document by d.id, so they must be written before the new id is drawn
    // at the end.
    if (d.typdok == QLatin1String("34"))
      m_doklady34->Guid(m_klice.novy()).Guid(d.id).Pole(d.spz).Pole(d.odkud).Pole(d.kam).Cele(d.doprovod ? 1 : 0).Text(kMark)
          .Konec(m_mistoDokladu);
    else if (d.typdok == QLatin1String("36"))
      m_doklady36->Guid(m_klice.novy()).Guid(d.id).Pole(d.kodDop).Text(kMark).Konec(m_mistoDokladu);
    ++m_dokladu;
    m_doklad.minDat = TDateTime();
    m_doklad.maxDat = TDateTime();
  }
  m_doklad.id = m_klice.novy();
}

void ImportDokladuDos::hlavicka(DruhDokladuDos druh, const HlavickaDokladu &h, const MistoRadku &m) {
  // The previous document must be written first, because the assignments below overwrite the same
  // m_doklad.
  ZapisDoklad();
  // The array is indexed by the numeric value of druh, so it must keep the order of the
  // enumeration. Reordering the kinds would store wrong document types.
  static const char *const typy[] = {"01", "01s", "06", "05", "34", "36"};
  Doklad &d = m_doklad;
  d.dokl = d.ldoklpo = h.dokl;
  d.typdok = QString::fromLatin1(typy[int(druh)]);
  d.icp = h.icp;
  d.odb = h.odb;
  d.stred = h.stred;
  d.kodpoj = h.kodpoj;
  d.cispojist = h.cispojist;
  d.icpZad = h.icpZad;
  d.odbZad = h.odbZad;
  d.stredZad = h.stredZad;
  d.datZad = h.datZad;
  d.spz = h.spz;
  d.odkud = h.odkud;
  d.kam = h.kam;
  d.doprovod = h.doprovod;
  d.kodDop = h.kodDop;
  d.pacId = JePrazdne(h.cispojist) ? 0 : pacient(h.cispojist);
  m_pojistenec = Pojistenec::Zadny;
  m_mistoDokladu = m;
  // For this kind vykon() leaves the dates alone, so the range comes from the header's date.
  if (druh == DruhDokladuDos::Padv) {
    d.minDat = h.datZad;
    d.maxDat = h.datZad;
  }
  diagnozy(h.diagnozyH, u"H", h.dokl, {}, m);
  diagnozy(h.diagnozyO, u"O", h.dokl, {}, m);
  nahrady(h.nahradyH, u"H", h.dokl, {}, m);
}

void ImportDokladuDos::vykon(DruhDokladuDos druh, const VykonDokladu &v, const MistoRadku &m) {
  if (druh != DruhDokladuDos::Padv)
    datumRadku(v.datVyk);
  qint64 body = v.body;
  // The points of this kind are computed: 13 units at a rate of 2.75 give 35.75, stored as 35. A
  // day without a rate gives 0, stored as NULL.
  if (druh == DruhDokladuDos::Pcdv)
    body = qint64(std::floor(double(v.pocet) * bodyZaKilometr(v.kod, v.datVyk)));
  const QUuid id = m_klice.novy();
  ZapisDavkou &z = *m_vykony;
  cislo(z.Guid(id).Cele(m_rok).Cele(v.dokl).Datum(v.datVyk).Text(v.kod).Pole(v.kva).Pole(v.zub), v.pocet).Pole(v.odb);
  // The inner argument appends the points before castka() appends the amount, which matches the
  // order of the columns body and pma.
  castka(body ? z.Cislo(double(body)) : z.Null(), v.pma).Text(kMark).Konec(m);
  if (druh == DruhDokladuDos::Pndv) {
    m_vykony05->Guid(m_klice.novy()).Guid(id).Cele(m_rok).Cele(v.dokl).Pole(v.cisPojist).Text(kMark).Konec(m);
    pojistenecRadku(v.cisPojist);
  } else if (druh == DruhDokladuDos::Pcdv) {
    m_vykony36->Guid(m_klice.novy()).Guid(id).Cele(m_rok).Cele(v.dokl).Pole(v.cisPojist).Datum(v.odjezd).Datum(v.prijezd)
        .Pole(v.cil).Text(kMark).Konec(m);
    pojistenecRadku(v.cisPojist);
  }
  diagnozy(v.diagnozyV, u"V", v.dokl, id, m);
  nahrady(v.nahradyV, u"V", v.dokl, id, m);
}

void ImportDokladuDos::lek(DruhDokladuDos druh, const LekDokladu &l, const MistoRadku &m) {
  // A drug line numbered 205 under document 100 closes document 100 and opens 205, and further
  // lines numbered 205 stay in it. Lines with the current number belong to the current document.
  if (l.dokl != m_doklad.dokl) {
    // A drug document of its own: it keeps the patient, provider and insurer of the document before it.
    ZapisDoklad();
    m_doklad.dokl = l.dokl;
    m_doklad.ldoklpo = l.ldoklpo;
    m_doklad.typdok = druh == DruhDokladuDos::Psdv ? QStringLiteral("03s") : QStringLiteral("03");
    m_mistoDokladu = m;
  }
  datumRadku(l.datLec);
  m_leciva->Guid(m_klice.novy()).Cele(m_rok).Cele(l.dokl).Cele(l.ldoklpo).Datum(l.datLec).Text(l.typKod).Pole(l.kod);
  m_leciva->Pole(l.kva).Pole(l.zub).Pole(l.zvl).Cislo(l.mno).Castka(l.cena).Text(kMark).Konec(m);
}

// Returns how many document rows this file added, which can exceed its headers because drug lines
// may open documents of their own.
int ImportDokladuDos::ImportDokladu(DruhDokladuDos druh, const QString &nazevSouboru, const QList<QByteArray> &radky,
                                    int rok, int mesic, const std::function<void(int)> &prubeh) {
  m_rok = rok;
  m_mesic = mesic;
  const qint64 pred = m_dokladu;
  // Starting from an empty document keeps the last header of one file from reaching into the next.
  m_doklad = Doklad{};
  m_doklad.id = m_klice.novy();
  const bool sPrevodem = druh == DruhDokladuDos::Padv || druh == DruhDokladuDos::Pcdv;
  // The code page is determined once from all lines of the file, so every line is converted in the
  // same way.
  const KodovaStrankaDos stranka = sPrevodem ? ZjistiKodovouStranku(radky) : KodovaStrankaDos::Win1250;
  std::optional<HlavickaDokladu> posledni;
  for (qsizetype i = 0; i < radky.size(); ++i) {
    const QByteArray &surovy = radky[i];
    // The line type is the eighth character. A shorter line gets 0 here, so the index is never
    // read beyond its end.
    const char typ = surovy.size() >= 8 ? surovy[7] : 0;
    const QByteArray radek = PrevadiSe(druh, typ) ? PrevedRadek(surovy, stranka) : surovy;
    const MistoRadku m{nazevSouboru, int(i + 1)};
    // The reader also gets the last header, or null before the first one, and the place of the
    // line for its messages, counted from 1.
    const RadekDokladu d = CtiRadekDokladu(druh, radek, posledni ? &*posledni : nullptr, m);
    switch (d.typ) {
    case '1':
      if (prubeh)
        prubeh(int(i));
      posledni = d.hlavicka;
      hlavicka(druh, d.hlavicka, m);
      break;
    case '2':
      vykon(druh, d.vykon, m);
      break;
    case '3':
      lek(druh, d.lek, m);
      break;
    default:
      break;
    }
  }
  // No header follows the last document, so it has to be written here.
  ZapisDoklad();
  return int(m_dokladu - pred);
}

// To be called once after the last file. It asks each of the nine writers to write, so a table
// added to the constructor must be added to this list as well.
void ImportDokladuDos::Dokonci() {
  for (ZapisDavkou *t : {m_pojDoklady.get(), m_doklady34.get(), m_doklady36.get(), m_vykony.get(), m_vykony05.get(),
                         m_vykony36.get(), m_leciva.get(), m_diagnozy.get(), m_nahrady.get()})
    t->Zapis();
}

} // namespace hx::prevzeti
