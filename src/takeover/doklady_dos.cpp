// The document step of the DOS take-over.
#include "takeover/doklady_dos.h"

#include "core/data/HX_U_DM.h"
#include "takeover/import_dos.h"
#include "takeover/zapis_davkou.h"

#include <QtSql/QSqlQuery>

#include <cmath>

namespace hx::prevzeti {

namespace {
QVariant text(const QString &t) { return JePrazdne(t) ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime()); }
QVariant cislo(qint64 n) { return n ? QVariant(n) : QVariant(QMetaType::fromType<qint64>()); }
QVariant castka(Currency c) { return c.isZero() ? QVariant(QMetaType::fromType<QString>()) : QVariant(c.toString(4, QLatin1Char('.'))); }
QVariant guid(const QUuid &id) { return id.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(id.toString(QUuid::WithoutBraces)); }
const QString kMark = QString::fromLatin1(kPrevodDos);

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

qint32 ImportDokladuDos::pacient(const QString &cisPojist) { return m_pacienti.value(cisPojist.trimmed(), 0); }

double ImportDokladuDos::bodyZaKilometr(const QString &kodDop, TDateTime den) {
  if (den.isNull())
    return 0;
  const QString klic = kodDop + QLatin1Char('|') + den.datePart().toDateTime().date().toString(Qt::ISODate);
  if (auto it = m_body.constFind(klic); it != m_body.cend())
    return *it;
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
  if (m_doklad.maxDat.isNull() || d.toDateTime() > m_doklad.maxDat.toDateTime())
    m_doklad.maxDat = d;
}

void ImportDokladuDos::pojistenecRadku(const QString &cisPojist) {
  // A document of several insured persons belongs to none of them.
  if (m_pojistenec == Pojistenec::Zadny) {
    m_pojistenec = Pojistenec::Jeden;
    m_doklad.cispojist = cisPojist;
    m_doklad.pacId = pacient(cisPojist);
  } else if (m_pojistenec == Pojistenec::Jeden && cisPojist != m_doklad.cispojist) {
    m_pojistenec = Pojistenec::Vice;
    m_doklad.cispojist.clear();
    m_doklad.pacId = 0;
  }
}

void ImportDokladuDos::diagnozy(const QStringList &kody, const char *typ, qint64 dokl, const QUuid &idVyk,
                                const MistoRadku &m) {
  for (const QString &kod : kody)
    m_diagnozy->Pridej({guid(m_klice.novy()), m_rok, dokl, QString::fromLatin1(typ), kod, guid(idVyk), kMark}, m);
}

void ImportDokladuDos::nahrady(const QStringList &kody, const char *typ, qint64 dokl, const QUuid &idVyk,
                               const MistoRadku &m) {
  for (const QString &kod : kody)
    m_nahrady->Pridej({guid(m_klice.novy()), m_rok, dokl, QString::fromLatin1(typ), kod, guid(idVyk), kMark}, m);
}

void ImportDokladuDos::ZapisDoklad() {
  const Doklad &d = m_doklad;
  if (!d.minDat.isNull() && !d.maxDat.isNull()) {
    const qint64 davka = m_seznam.Davka(m_mesic, m_rok, d.dokl, d.ldoklpo);
    const QString stredZad = d.stredZad == QLatin1String("000000") ? QString() : d.stredZad;
    m_pojDoklady->Pridej({guid(d.id), d.pacId ? QVariant(d.pacId) : QVariant(QMetaType::fromType<qint32>()), m_rok, m_mesic,
                          d.dokl, d.ldoklpo, d.typdok, text(d.icp), text(d.odb), text(d.stred), text(d.kodpoj),
                          text(d.cispojist), text(d.icpZad), text(d.odbZad), text(stredZad), datum(d.datZad),
                          datum(d.minDat), datum(d.maxDat), cislo(davka), text(m_pracoviste), kMark},
                         m_mistoDokladu);
    if (d.typdok == QLatin1String("34"))
      m_doklady34->Pridej({guid(m_klice.novy()), guid(d.id), text(d.spz), text(d.odkud), text(d.kam),
                           d.doprovod ? 1 : 0, kMark},
                          m_mistoDokladu);
    else if (d.typdok == QLatin1String("36"))
      m_doklady36->Pridej({guid(m_klice.novy()), guid(d.id), text(d.kodDop), kMark}, m_mistoDokladu);
    ++m_dokladu;
    m_doklad.minDat = TDateTime();
    m_doklad.maxDat = TDateTime();
  }
  m_doklad.id = m_klice.novy();
}

void ImportDokladuDos::hlavicka(DruhDokladuDos druh, const HlavickaDokladu &h, const MistoRadku &m) {
  ZapisDoklad();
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
  if (druh == DruhDokladuDos::Padv) {
    d.minDat = h.datZad;
    d.maxDat = h.datZad;
  }
  diagnozy(h.diagnozyH, "H", h.dokl, {}, m);
  diagnozy(h.diagnozyO, "O", h.dokl, {}, m);
  nahrady(h.nahradyH, "H", h.dokl, {}, m);
}

void ImportDokladuDos::vykon(DruhDokladuDos druh, const VykonDokladu &v, const MistoRadku &m) {
  if (druh != DruhDokladuDos::Padv)
    datumRadku(v.datVyk);
  qint64 body = v.body;
  if (druh == DruhDokladuDos::Pcdv)
    body = qint64(std::floor(double(v.pocet) * bodyZaKilometr(v.kod, v.datVyk)));
  const QUuid id = m_klice.novy();
  m_vykony->Pridej({guid(id), m_rok, v.dokl, datum(v.datVyk), v.kod, text(v.kva), text(v.zub), cislo(v.pocet), text(v.odb),
                    body ? QVariant(double(body)) : QVariant(QMetaType::fromType<double>()), castka(v.pma), kMark},
                   m);
  if (druh == DruhDokladuDos::Pndv) {
    m_vykony05->Pridej({guid(m_klice.novy()), guid(id), m_rok, v.dokl, text(v.cisPojist), kMark}, m);
    pojistenecRadku(v.cisPojist);
  } else if (druh == DruhDokladuDos::Pcdv) {
    m_vykony36->Pridej({guid(m_klice.novy()), guid(id), m_rok, v.dokl, text(v.cisPojist), datum(v.odjezd),
                        datum(v.prijezd), text(v.cil), kMark},
                       m);
    pojistenecRadku(v.cisPojist);
  }
  diagnozy(v.diagnozyV, "V", v.dokl, id, m);
  nahrady(v.nahradyV, "V", v.dokl, id, m);
}

void ImportDokladuDos::lek(DruhDokladuDos druh, const LekDokladu &l, const MistoRadku &m) {
  if (l.dokl != m_doklad.dokl) {
    // A drug document of its own: it keeps the patient, provider and insurer of the document before it.
    ZapisDoklad();
    m_doklad.dokl = l.dokl;
    m_doklad.ldoklpo = l.ldoklpo;
    m_doklad.typdok = druh == DruhDokladuDos::Psdv ? QStringLiteral("03s") : QStringLiteral("03");
    m_mistoDokladu = m;
  }
  datumRadku(l.datLec);
  m_leciva->Pridej({guid(m_klice.novy()), m_rok, l.dokl, l.ldoklpo, datum(l.datLec), l.typKod, text(l.kod), text(l.kva),
                    text(l.zub), text(l.zvl), l.mno, l.cena.toString(4, QLatin1Char('.')), kMark},
                   m);
}

int ImportDokladuDos::ImportDokladu(DruhDokladuDos druh, const QString &nazevSouboru, const QList<QByteArray> &radky,
                                    int rok, int mesic, const std::function<void(int)> &prubeh) {
  m_rok = rok;
  m_mesic = mesic;
  const qint64 pred = m_dokladu;
  m_doklad = Doklad{};
  m_doklad.id = m_klice.novy();
  const bool sPrevodem = druh == DruhDokladuDos::Padv || druh == DruhDokladuDos::Pcdv;
  const KodovaStrankaDos stranka = sPrevodem ? ZjistiKodovouStranku(radky) : KodovaStrankaDos::Win1250;
  std::optional<HlavickaDokladu> posledni;
  for (qsizetype i = 0; i < radky.size(); ++i) {
    const QByteArray &surovy = radky[i];
    const char typ = surovy.size() >= 8 ? surovy[7] : 0;
    const QByteArray radek = PrevadiSe(druh, typ) ? PrevedRadek(surovy, stranka) : surovy;
    const MistoRadku m{nazevSouboru, int(i + 1)};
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
  ZapisDoklad();
  return int(m_dokladu - pred);
}

void ImportDokladuDos::Dokonci() {
  for (ZapisDavkou *t : {m_pojDoklady.get(), m_doklady34.get(), m_doklady36.get(), m_vykony.get(), m_vykony05.get(),
                         m_vykony36.get(), m_leciva.get(), m_diagnozy.get(), m_nahrady.get()})
    t->Zapis();
}

} // namespace hx::prevzeti
