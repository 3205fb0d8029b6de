// The billing run without its window: selection, rates, sort keys, sizes and the batch assembly.
#include "billing/run/vyuctovani.h"

#include "billing/codec/datove_rozhrani.h"
#include "billing/codec/podani.h"
#include "billing/run/zapis_davek.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/prikazy.h"
#include "core/data/records_documents.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>
#include <vector>

namespace hx::billing {

namespace {

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

/// A date and time cell of the current row, read from the server's text without a time-zone lookup per cell.
TDateTime datumBunky(const QSqlQuery &q, int sloupec) {
  TDateTime d;
  if (const auto *v = dynamic_cast<const hx::data::PgVysledek *>(q.result());
      v && hx::data::prevedBunku(*v, sloupec, hx::data::FieldType::DateTime, &d))
    return d;
  return TDateTime::fromDateTime(q.value(sloupec).toDateTime());
}

} // namespace

QString PoleCisel(const QList<qint32> &cisla) {
  // A month's numbers are written straight into one buffer, without a text per number.
  QByteArray t(cisla.size() * 12 + 2, Qt::Uninitialized);
  char *p = t.data();
  char *const konec = p + t.size();
  *p++ = '{';
  for (qsizetype i = 0; i < cisla.size(); ++i) {
    if (i)
      *p++ = ',';
    p = std::to_chars(p, konec, cisla[i]).ptr;
  }
  *p++ = '}';
  return QString::fromLatin1(t.constData(), p - t.constData());
}

bool ZmenaObdobi(int typDeleni, int a, int b) {
  switch (typDeleni) {
  case 0: return a != b;
  case 1: return ceilDiv(a, 3) != ceilDiv(b, 3);
  case 2: return ceilDiv(a, 6) != ceilDiv(b, 6);
  default: return false;
  }
}

namespace {

/// The document kinds the batch file carries, with the batch type of a lead document of the kind; the drug
/// kinds lead no batch of their own.
const struct {
  const char *typ, *typDavky;
} kDruhyDokladu[] = {{"01", "98"}, {"01s", "81"}, {"03", ""},   {"03s", ""},  {"05", "05"}, {"06", "90"},
                     {"12", "12"}, {"14", "14"},  {"34", "34"}, {"36", "36"}, {"80", "80"}};

} // namespace

QString TypDavkyDokladu(const QString &typ) {
  for (const auto &d : kDruhyDokladu)
    if (typ == QLatin1String(d.typ))
      return *d.typDavky ? QString::fromLatin1(d.typDavky) : QString();
  return {};
}

bool JeUctovanyTypDokladu(const QString &typ) {
  for (const auto &d : kDruhyDokladu)
    if (typ == QLatin1String(d.typ))
      return true;
  return false;
}

const TRec_Sazby *NajdiSazbuDokladu(const QList<TRec_Sazby> &sazby, const QString &kodPoj, const QString &odb,
                                    const QString &icp, const QString &druhPoj, TDateTime maxDat) {
  // A superseded row of the same keys must not price the document: only rows valid on its last date.
  auto platna = [&](const TRec_CisSaz &s) {
    const TDateTime den = maxDat.datePart();
    return s.datz.datePart() <= den && (s.datu.isNull() || den <= s.datu.datePart());
  };
  const struct {
    bool sIcp, sOdb;
  } pruchody[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto &p : pruchody)
    for (const TRec_Sazby &s : sazby) {
      const TRec_CisSaz &c = s.Rec_CisSazby;
      if (c.kod_poj != kodPoj || s.druhPoj != druhPoj || !platna(c))
        continue;
      if ((p.sIcp ? c.kod_icl == icp : c.kod_icl.isEmpty()) && (p.sOdb ? c.kod_odb == odb : c.kod_odb.isEmpty()))
        return &s;
    }
  return nullptr;
}

namespace {

/// The selection's condition; without `sDruhy`, without its parts on the kinds of the document, of its lead and of
/// its insurance, which the run's reading of the documents tells itself (`NactiDoklady`).
TPodminka podminkaVyberu(const THX_F_VYUC01_Nastaveni &n, bool sDruhy) {
  QStringList c;
  QVariantList h;
  const auto pridej = [&](const TPodminka &p, const QString &bezHodnot) {
    c << (p.prazdna() ? bezHodnot : p.sql);
    h << p.hodnoty;
  };
  c << QStringLiteral("(dok.neplatny is null or dok.neplatny <> 1)");
  c << QStringLiteral("(dok.davka is null or dok.davka = 0)");
  if (sDruhy) {
    const TPodminka dok = PodminkaSeznamu(n.dokladyPoj, QStringLiteral("dok.typdok"));
    const TPodminka ved = PodminkaSeznamu(n.dokladyPoj, QStringLiteral("dok1.typdok"));
    c << QStringLiteral("(%1 or %2)")
             .arg(dok.prazdna() ? QStringLiteral("false") : dok.sql, ved.prazdna() ? QStringLiteral("false") : ved.sql);
    h << dok.hodnoty << ved.hodnoty;
  }
  if (n.charDokPuvodni != n.charDokOpravne)
    c << (n.charDokPuvodni ? QStringLiteral("(dok.charDok is null or trim(dok.charDok) = '' or dok.charDok = '1')")
                           : QStringLiteral("(dok.charDok = '2')"));
  if (sDruhy)
    pridej(PodminkaSeznamu(n.druhyPojisteni, QStringLiteral("coalesce(nullif(trim(dok.druhPojisteni), ''), '1')")),
           QStringLiteral("false"));
  // A range of commas alone holds no code and selects by nothing, as an empty one does.
  if (const TPodminka p = PodminkaRozsahuText(n.pojistovny, QStringLiteral("dok.kodpoj")); !p.prazdna())
    pridej(p, {});
  if (const TPodminka p = PodminkaRozsahuText(n.lekari, QStringLiteral("dok.icp")); !p.prazdna())
    pridej(p, {});
  c << QStringLiteral("dok.rok = %1 and dok.mesic between %2 and %3")
           .arg(int(n.rok))
           .arg(int(n.mesicOd))
           .arg(int(n.mesicDo));
  return {QStringLiteral("(") + c.join(QStringLiteral(" and ")) + QStringLiteral(")"), h};
}

/// A list's texts as the server compares them with a bound text, which holds no NUL character.
QSet<QString> vazaneTexty(const QStringList &seznam) {
  QSet<QString> t;
  for (QString s : seznam)
    t.insert(s.remove(QChar(0)));
  return t;
}

/// The kind of insurance of a document as the selection reads it: the server's `trim` takes off spaces only, and a
/// kind missing or blank is "1".
QString druhPojisteni(const QString &ulozeny) {
  qsizetype od = 0, po = ulozeny.size();
  while (od < po && ulozeny.at(od) == QLatin1Char(' '))
    ++od;
  while (po > od && ulozeny.at(po - 1) == QLatin1Char(' '))
    --po;
  return od == po ? QStringLiteral("1") : od == 0 && po == ulozeny.size() ? ulozeny : ulozeny.mid(od, po - od);
}

} // namespace

TPodminka PodminkaDokladuVyuctovani(const THX_F_VYUC01_Nastaveni &n) { return podminkaVyberu(n, true); }

namespace {

// The practice's doctors are few: their rows are read once rather than by a query per document.
class LekariPraxe {
public:
  explicit LekariPraxe(const QSqlDatabase &db) {
    QSqlQuery l = hx::data::spust(
        db, QStringLiteral("select kod_icl, datz, datu, kod_icz from CisLekari where datz is not null order by kod_icl, "
                           "datz desc"));
    while (l.next())
      m_lekari[l.value(0).toString()] << TLekar{datumBunky(l, 1), datumBunky(l, 2), l.value(3).toString()};
  }
  /// The code of the doctor's facility on the document's last date: the latest row valid then.
  QString icz(const QString &icp, TDateTime maxDat) const {
    if (!maxDat.isNull())
      for (const TLekar &l : m_lekari.value(icp))
        if (l.datz <= maxDat && (l.datu.isNull() || l.datu >= maxDat))
          return l.icz;
    return QString();
  }

private:
  struct TLekar {
    TDateTime datz, datu;
    QString icz;
  };
  QHash<QString, QList<TLekar>> m_lekari;
};

/// What a document takes of its rate: the batch's fund, care, branch and order, the rate's codes, the kind of
/// payment (the first one for the insurance kinds 2 and 4) and the point value (transport documents have their own).
void prevezmiSazbu(const TRec_CisSaz &c, TRec_MD_Doklad &d) {
  d.vydFond = c.vydFond;
  d.druhPece = c.druhPece;
  d.pobocka = c.pobocka;
  d.poradiZprac = c.poradiZprac;
  d.typSaz = c.typSaz;
  d.sazOdb = c.kod_odb;
  d.sazIcp = c.kod_icl;
  d.sazPozn = c.pozn;
  d.druhUhrady = (d.druhPoj == QLatin1String("2") || d.druhPoj == QLatin1String("4")) ? QStringLiteral("1")
                                                                                        : c.druhUhrady;
  d.sazBod = (d.typDok == QLatin1String("34") || d.typDok == QLatin1String("36")) ? c.sazBodDoprava : c.sazBod;
}

} // namespace

namespace {

// The columns of the run's document rows the selection reads itself.
struct SloupceDokladu {
  explicit SloupceDokladu(const QSqlRecord &r) {
    const auto sloupec = [&r](const char *nazev) { return r.indexOf(QLatin1String(nazev)); };
    Rok = sloupec("rok"), Mesic = sloupec("mesic"), Dokl = sloupec("dokl"), Ldoklpo = sloupec("ldoklpo"),
    Typdok = sloupec("typdok"), CharDok = sloupec("charDok"), Icp = sloupec("icp"), Odb = sloupec("odb"),
    Kodpoj = sloupec("kodpoj"), MaxDat = sloupec("maxDat"), DruhPoj = sloupec("druhPojisteni");
  }
  int Rok, Mesic, Dokl, Ldoklpo, Typdok, CharDok, Icp, Odb, Kodpoj, MaxDat, DruhPoj;
};

// The kind of each chain's lead: mostly a document of the same month, read here, whose kinds are taken first;
// the leads outside the selection (of another month, billed already, of another insurer) are asked for. Only a
// result read whole can be looked through before the documents are taken.
QHash<qint32, QString> typyVedoucich(const QSqlDatabase &db, qint16 rok, hx::data::BunkyVysledku &b,
                                     const SloupceDokladu &k) {
  QHash<qint32, QString> typy;
  if (!b.celyVysledek())
    return typy;
  // The row of each document; the kind is read only of the rows that lead a chain.
  QHash<qint32, int> radkyDokladu;
  radkyDokladu.reserve(b.pocet());
  QList<qint32> vedouci;
  for (int i = 0; b.naRadek(i); ++i) {
    radkyDokladu.insert(b.cti<qint32>(k.Dokl), i);
    if (!b.jeNull(k.Ldoklpo) && JeUctovanyTypDokladu(b.text(k.Typdok)))
      vedouci << b.cti<qint32>(k.Ldoklpo);
  }
  QList<qint32> jinde;
  typy.reserve(vedouci.size());
  for (const qint32 v : std::as_const(vedouci)) {
    if (typy.contains(v))
      continue;
    if (const auto i = radkyDokladu.constFind(v); i != radkyDokladu.cend() && b.naRadek(*i))
      typy.insert(v, b.text(k.Typdok));
    else {
      typy.insert(v, QString());
      jinde << v;
    }
  }
  if (!jinde.isEmpty()) {
    QSqlQuery v = hx::data::spustPrikaz(
        db, QStringLiteral("select dokl, typdok from PojDoklady where rok = ? and dokl = any(?::int[])"),
        {rok, PoleCisel(jinde)}, false);
    hx::data::BunkyVysledku bv(v);
    while (bv.dalsi())
      typy.insert(bv.cti<qint32>(0), bv.text(1));
  }
  return typy;
}

// A month's documents are of a few kinds and leads: the batch types of each pair are found once. A document
// hanging on no billable lead stays unbilled; the run takes a document of a chosen kind, or of a chain whose lead
// is of a chosen kind.
class DruhyDokladu {
public:
  struct Druh {
    QString typDok, typDokVed, typDav, vnitrniTypDav;
  };
  explicit DruhyDokladu(const QSet<QString> &typy) : m_typy(typy) {}
  /// The batch types of a document the run takes, or null for one it leaves.
  const Druh *prijaty(const QString &typDok, const QString &typDokVed) {
    const Druh &druh = najdi(typDok, typDokVed);
    if (druh.typDav.isEmpty() || !(m_typy.contains(typDok) || m_typy.contains(typDokVed)))
      return nullptr;
    return &druh;
  }

private:
  const Druh &najdi(const QString &typDok, const QString &typDokVed) {
    for (const Druh &x : m_druhy)
      if (x.typDok == typDok && x.typDokVed == typDokVed)
        return x;
    const QString typDav = TypDavkyDokladu(typDokVed);
    m_druhy.append({typDok, typDokVed, typDav, ZjistiVnitrniTypDavky(typDav)});
    return m_druhy.last();
  }

  const QSet<QString> &m_typy;
  QList<Druh> m_druhy;
};

// Neighbouring documents mostly have one doctor, insurer and date: the rate row found last serves them again.
class PosledniSazba {
public:
  explicit PosledniSazba(const QList<TRec_Sazby> &sazby) : m_sazby(sazby) {}
  const TRec_Sazby *najdi(const QString &kodPoj, const QString &odb, const QString &icp, const QString &druhPoj,
                          TDateTime maxDat) {
    if (!m_platne || m_kodPoj != kodPoj || m_odb != odb || m_icp != icp || m_druhPoj != druhPoj ||
        (m_maxDat <=> maxDat) != 0) {
      m_kodPoj = kodPoj, m_odb = odb, m_icp = icp, m_druhPoj = druhPoj, m_maxDat = maxDat;
      m_sazba = NajdiSazbuDokladu(m_sazby, kodPoj, odb, icp, druhPoj, maxDat);
      m_platne = true;
    }
    return m_sazba;
  }

private:
  const QList<TRec_Sazby> &m_sazby;
  QString m_kodPoj, m_odb, m_icp, m_druhPoj;
  TDateTime m_maxDat;
  const TRec_Sazby *m_sazba = nullptr;
  bool m_platne = false;
};

// The document's own fields of the run from its row, with its rate's.
void naplnDoklad(TRec_MD_Doklad &d, hx::data::BunkyVysledku &b, const SloupceDokladu &k, const TRec_CisSaz &c,
                 const LekariPraxe &lekari) {
  d.charDav = b.text(k.CharDok).trimmed();
  if (d.charDav.isEmpty())
    d.charDav = QStringLiteral("1");
  d.dokl = b.cti<qint32>(k.Dokl);
  d.ldoklpo = b.cti<qint32>(k.Ldoklpo);
  d.rok = b.cti<qint16>(k.Rok);
  d.mesic = b.cti<qint16>(k.Mesic);
  d.ctvrtleti = qint16(ceilDiv(d.mesic, 3));
  d.pololeti = qint16(ceilDiv(d.mesic, 6));
  d.icz = c.icz.isEmpty() ? lekari.icz(b.text(k.Icp), b.cti<TDateTime>(k.MaxDat)) : c.icz;
  d.dokVykLec = d.dokl == d.ldoklpo ? 1 : 2;
  prevezmiSazbu(c, d);
}

} // namespace

QList<TRec_MD_Doklad> NactiDoklady(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &n, TDokladyBehu *nactene) {
  const TPodminka vyber = podminkaVyberu(n, false);
  // Unnamed, so that the server plans the run's selection with its values. The whole row, which the batch file
  // writes, is read here once for the run, as it lies: the kinds of the document, of its insurance and of its lead,
  // on which the selection also depends, are told here, as a join to the leads or a value worked out on the server
  // would have it build every row anew.
  QSqlQuery q = hx::data::spustPrikaz(db, QStringLiteral("select dok.* from PojDoklady dok where ") + vyber.sql,
                                      vyber.hodnoty, false);
  const QSet<QString> typy = vazaneTexty(n.dokladyPoj), druhyPojisteni = vazaneTexty(n.druhyPojisteni);
  const LekariPraxe lekari(db);
  const SloupceDokladu k(q.record());
  const hx::data::MapaSloupcu radek(TRec_PojDoklady::recordInfo(), q);
  // A month's documents share a few insurers, doctors and kinds: their texts are made once and shared, which
  // also lets the sort and the batch keys tell equal texts at once.
  hx::data::BunkyVysledku b(q);
  auto t = [&b](int sloupec) { return b.text(sloupec); };
  QHash<qint32, QString> typyVed = typyVedoucich(db, n.rok, b, k);
  // A result of the driver's own, read only forward, has its leads' kinds asked for once it is read.
  struct TCekajici {
    TRec_MD_Doklad d;
    TRec_PojDoklady dok;
  };
  QList<TCekajici> cekajici;
  QList<qint32> bezTypuVedouciho;
  DruhyDokladu druhy(typy);
  QList<TRec_MD_Doklad> vysledek;
  vysledek.reserve(qMax(0, q.size()));
  if (nactene)
    nactene->rezervuj(n.rok, qMax(0, q.size()));
  auto prijmi = [&](TRec_MD_Doklad &&d, TRec_PojDoklady &&dok, const QString &typDokVed) {
    const DruhyDokladu::Druh *druh = druhy.prijaty(d.typDok, typDokVed);
    if (!druh)
      return;
    d.typDav = druh->typDav;
    d.vnitrniTypDav = druh->vnitrniTypDav;
    if (nactene)
      nactene->pridejDoklad(std::move(dok));
    vysledek.append(std::move(d));
  };
  PosledniSazba sazby(n.TabSazby);
  while (q.next()) {
    b.naRadek(q.at());
    // A document of a kind the batch file cannot carry stays unbilled rather than being counted in a batch it is
    // never written into.
    const QString typDok = t(k.Typdok);
    if (!JeUctovanyTypDokladu(typDok))
      continue;
    const QString druhPoj = druhPojisteni(t(k.DruhPoj));
    if (!druhyPojisteni.contains(druhPoj))
      continue;
    const QString kodPoj = t(k.Kodpoj);
    const TRec_Sazby *s = sazby.najdi(kodPoj, t(k.Odb), t(k.Icp), druhPoj, b.cti<TDateTime>(k.MaxDat));
    if (!s || !s->stav)
      continue;
    // With the whole result read, the lead's kind is known now: a document taken is built where it stays, as a
    // month's documents are many and their records large.
    const DruhyDokladu::Druh *druh = nullptr;
    if (b.celyVysledek()) {
      druh = druhy.prijaty(typDok, b.jeNull(k.Ldoklpo) ? QString() : typyVed.value(b.cti<qint32>(k.Ldoklpo)));
      if (!druh)
        continue;
    }
    TRec_MD_Doklad jinde;
    TRec_MD_Doklad &d = druh ? vysledek.emplaceBack() : jinde;
    if (druh) {
      d.typDav = druh->typDav;
      d.vnitrniTypDav = druh->vnitrniTypDav;
    }
    d.typDok = typDok;
    d.druhPoj = druhPoj;
    d.kodPoj = kodPoj;
    naplnDoklad(d, b, k, s->Rec_CisSazby, lekari);
    if (druh) {
      // A row that does not convert ends the run, so the half-filled rows are never used.
      if (nactene && !radek.napln(q, &nactene->mistoDokladu(d.rok, d.dokl)))
        throw EHX_Databaze(QStringLiteral("Sestavení dávek dokladů: doklad %1 nelze načíst.").arg(d.dokl));
      continue;
    }
    TRec_PojDoklady dok;
    if (nactene && !radek.napln(q, &dok))
      throw EHX_Databaze(QStringLiteral("Sestavení dávek dokladů: doklad %1 nelze načíst.").arg(d.dokl));
    if (b.jeNull(k.Ldoklpo))
      prijmi(std::move(d), std::move(dok), QString());
    else {
      bezTypuVedouciho << d.ldoklpo;
      cekajici.append({std::move(d), std::move(dok)});
    }
  }
  if (!cekajici.isEmpty()) {
    QSqlQuery v = hx::data::spustPrikaz(
        db, QStringLiteral("select dokl, typdok from PojDoklady where rok = ? and dokl = any(?::int[])"),
        {n.rok, PoleCisel(bezTypuVedouciho)}, false);
    while (v.next())
      typyVed.insert(v.value(0).toInt(), v.value(1).toString());
    for (TCekajici &c : cekajici)
      prijmi(std::move(c.d), std::move(c.dok), typyVed.value(c.d.ldoklpo));
  }
  return vysledek;
}

namespace {

// Most neighbours share their keys, and mostly the very texts the reading shared among them: equal texts are told
// at once, a shared one without reading its letters.
bool stejne(const QString &a, const QString &b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}
int cmp(const QString &a, const QString &b) { return stejne(a, b) ? 0 : a.compare(b, Qt::CaseInsensitive); }

} // namespace

void SetridDoklady(QList<TRec_MD_Doklad> &doklady, TTypDeleniDavek typDeleni) {
  auto klic = [typDeleni](const TRec_MD_Doklad &d) {
    switch (typDeleni) {
    case TypDeleniDavekMesice: return int(d.mesic);
    case TypDeleniDavekCtvrtleti: return int(d.ctvrtleti);
    case TypDeleniDavekPololeti: return int(d.pololeti);
    default: return 0;
    }
  };
  static constexpr QString TRec_MD_Doklad::*kTexty1[] = {&TRec_MD_Doklad::icz,       &TRec_MD_Doklad::druhPoj,
                                                         &TRec_MD_Doklad::vydFond,   &TRec_MD_Doklad::druhPece,
                                                         &TRec_MD_Doklad::druhUhrady, &TRec_MD_Doklad::pobocka};
  static constexpr QString TRec_MD_Doklad::*kTexty2[] = {&TRec_MD_Doklad::sazOdb, &TRec_MD_Doklad::sazIcp,
                                                         &TRec_MD_Doklad::charDav, &TRec_MD_Doklad::vnitrniTypDav};
  // The keys of the batch, in their order; the place in the chain comes after them.
  auto mensiDavkou = [&](const TRec_MD_Doklad &a, const TRec_MD_Doklad &b) {
    if (a.rok != b.rok) return a.rok < b.rok;
    if (int c = cmp(a.kodPoj, b.kodPoj)) return c < 0;
    if (a.poradiZprac != b.poradiZprac) return a.poradiZprac < b.poradiZprac;
    for (auto p : kTexty1)
      if (int c = cmp(a.*p, b.*p)) return c < 0;
    if (a.typSaz != b.typSaz) return a.typSaz < b.typSaz;
    for (auto p : kTexty2)
      if (int c = cmp(a.*p, b.*p)) return c < 0;
    if (klic(a) != klic(b)) return klic(a) < klic(b);
    return cmp(a.typDav, b.typDav) < 0;
  };
  auto stejneKlice = [&](const TRec_MD_Doklad &a, const TRec_MD_Doklad &b) {
    return a.rok == b.rok && stejne(a.kodPoj, b.kodPoj) && a.poradiZprac == b.poradiZprac && a.typSaz == b.typSaz &&
           std::all_of(std::begin(kTexty1), std::end(kTexty1), [&](auto p) { return stejne(a.*p, b.*p); }) &&
           std::all_of(std::begin(kTexty2), std::end(kTexty2), [&](auto p) { return stejne(a.*p, b.*p); }) &&
           klic(a) == klic(b) && stejne(a.typDav, b.typDav);
  };
  auto textKlicu = [&](const TRec_MD_Doklad &x) {
    // No text read from the database holds a NUL, so the joined keys of two documents differ when a key does.
    QStringList k{QString::number(x.rok), x.kodPoj, QString::number(x.poradiZprac), QString::number(x.typSaz),
                  QString::number(klic(x)), x.typDav};
    for (auto p : kTexty1)
      k << x.*p;
    for (auto p : kTexty2)
      k << x.*p;
    return k.join(QChar(0));
  };
  // A month holds a handful of distinct batch keys: each is ranked once among the others, and the documents are
  // sorted on their key's rank and their place in the chain, which orders them as their keys would.
  TRec_MD_Doklad *const d = doklady.data();
  const qsizetype n = doklady.size();
  std::vector<int> skupina(static_cast<std::size_t>(n));
  QList<qsizetype> zastupci; ///< a document of each distinct key
  QHash<QString, int> podleKlice;
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && stejneKlice(d[i], d[zastupci[skupina[std::size_t(i - 1)]]])) {
      skupina[std::size_t(i)] = skupina[std::size_t(i - 1)];
      continue;
    }
    // A few keys are held against each document directly; their joined text is made for a new key, or once
    // there are many.
    int nalezena = -1;
    if (zastupci.size() <= 16) {
      for (qsizetype k = 0; k < zastupci.size() && nalezena < 0; ++k)
        if (stejneKlice(d[i], d[zastupci[k]]))
          nalezena = int(k);
    } else if (const auto it = podleKlice.constFind(textKlicu(d[i])); it != podleKlice.cend()) {
      nalezena = *it;
    }
    if (nalezena < 0) {
      nalezena = int(zastupci.size());
      podleKlice.insert(textKlicu(d[i]), nalezena);
      zastupci << i;
    }
    skupina[std::size_t(i)] = nalezena;
  }
  std::vector<int> razeni(std::size_t(zastupci.size()));
  std::iota(razeni.begin(), razeni.end(), 0);
  std::sort(razeni.begin(), razeni.end(), [&](int a, int b) { return mensiDavkou(d[zastupci[a]], d[zastupci[b]]); });
  // Keys equal but for the letters' case share a rank, as they compare equal.
  std::vector<int> poradiSkupiny(razeni.size());
  for (std::size_t k = 0, r = 0; k < razeni.size(); ++k) {
    if (k > 0 && mensiDavkou(d[zastupci[razeni[k - 1]]], d[zastupci[razeni[k]]]))
      ++r;
    poradiSkupiny[std::size_t(razeni[k])] = int(r);
  }
  // The places are sorted and the records moved once: a record of twenty texts costs more to move than to compare.
  std::vector<qsizetype> poradi(static_cast<std::size_t>(n));
  std::iota(poradi.begin(), poradi.end(), qsizetype(0));
  std::stable_sort(poradi.begin(), poradi.end(), [&](qsizetype a, qsizetype b) {
    const TRec_MD_Doklad &x = d[a], &y = d[b];
    const int rx = poradiSkupiny[std::size_t(skupina[std::size_t(a)])], ry = poradiSkupiny[std::size_t(skupina[std::size_t(b)])];
    if (rx != ry) return rx < ry;
    if (x.ldoklpo != y.ldoklpo) return x.ldoklpo < y.ldoklpo;
    if (x.dokVykLec != y.dokVykLec) return x.dokVykLec < y.dokVykLec;
    return x.dokl < y.dokl;
  });
  QList<TRec_MD_Doklad> serazene;
  serazene.reserve(n);
  for (const qsizetype i : poradi)
    serazene.append(std::move(d[i]));
  doklady = std::move(serazene);
}

qint32 VelikostHlavickyDavky(const TRec_PojDavky &davka) {
  return hx::billing::kdav::hlavickaSVerzemi(davka.datRoz1, davka.datRoz2) ? 90 : 64;
}

void NastavVerzeDavky(TRec_PojDavky &davka, TDatoveRozhrani dr) {
  const auto v = hx::billing::kdav::verzeDavky(davka.typ, dr);
  davka.datRoz1 = v.first;
  davka.datRoz2 = v.second;
}

namespace {

/// What the size of a document depends on, summed over its lines: the common tables' sums, then the others'.
struct TSouhrnDokladu : TDokladyBehu::TSoucty {
  qint32 nahradH = 0; ///< compensations of the document that have a batch code
  qint32 nahradV = 0; ///< lines with a compensation that has a batch code
  qint32 radku14 = 0; ///< lines of a kind-14 document written as lines (not its indication group)
  Currency zum14;
};

/// The line tables whose sums a document's size or amounts take (see `prispevek`), by its kind.
enum TTabulkaSouctu : int { SVykony, SDopravou, SLeciva, SDiagnozy, SNahrady, SPoukazy14, PocetTabulekSouctu };
constexpr unsigned bit(TTabulkaSouctu t) { return 1u << t; }
const struct {
  const char *typ;
  unsigned tabulky;
} kSouctyDruhu[] = {{"01", bit(SVykony) | bit(SDiagnozy) | bit(SNahrady)},
                    {"01s", bit(SVykony) | bit(SDiagnozy) | bit(SNahrady)},
                    {"03", bit(SLeciva)},
                    {"03s", bit(SLeciva)},
                    {"05", bit(SVykony) | bit(SNahrady)},
                    {"06", bit(SVykony) | bit(SDiagnozy) | bit(SNahrady)},
                    {"12", bit(SLeciva)},
                    {"14", bit(SPoukazy14)},
                    {"34", bit(SVykony) | bit(SDiagnozy) | bit(SNahrady)},
                    {"36", bit(SVykony) | bit(SDopravou)},
                    {"80", bit(SVykony)}};

/// The line sums of the documents of one year, over the documents whose kind counts each line table: those of the
/// tables whose rows the run read for its files summed from them, the others by one query per table; a table no
/// document of the year needs is not read.
QHash<qint32, TSouhrnDokladu> nactiSouhrny(const QSqlDatabase &db, qint16 rok, const QList<TRec_MD_Doklad> &doklady,
                                          const TDokladyBehu *nactene) {
  QList<qint32> cisla[PocetTabulekSouctu];
  for (const TRec_MD_Doklad &d : doklady)
    if (d.rok == rok)
      for (const auto &k : kSouctyDruhu)
        if (d.typDok == QLatin1String(k.typ)) {
          for (int t = 0; t < PocetTabulekSouctu; ++t)
            if (k.tabulky & bit(TTabulkaSouctu(t)))
              cisla[t] << d.dokl;
          break;
        }
  QHash<qint32, TSouhrnDokladu> s;
  s.reserve(doklady.size());
  for (const TTabulkaSouctu t : {SVykony, SLeciva, SDiagnozy}) {
    if (!nactene || cisla[t].isEmpty())
      continue;
    bool nacteno = true;
    for (const qint32 dokl : std::as_const(cisla[t])) {
      const TDokladyBehu::TSoucty r = nactene->soucty(rok, dokl);
      nacteno = t == SVykony ? r.vykony : t == SLeciva ? r.leciva : r.diagnozy;
      if (!nacteno)
        break;
      // The flags tell which tables were read: the same for every document of the year.
      static_cast<TDokladyBehu::TSoucty &>(s[dokl]) = r;
    }
    if (nacteno)
      cisla[t].clear();
  }
  using TBunky = hx::data::BunkyVysledku;
  auto projdi = [&](TTabulkaSouctu t, const char *sql, const std::function<void(const TBunky &, TSouhrnDokladu &)> &f) {
    if (cisla[t].isEmpty())
      return;
    // Planned with the numbers each time: a plan kept for any list guesses a handful of documents and walks the
    // index once per document of a month. The numbers are joined as a table, being distinct (one year's).
    QSqlQuery q = hx::data::spustPrikaz(db, QString::fromLatin1(sql), {PoleCisel(cisla[t]), rok}, false);
    // Amounts exactly as the server sums them, from their text.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    TBunky b(q);
    while (b.dalsi())
      f(b, s[b.cti<qint32>(0)]);
  };
  projdi(SVykony,
         "select v.dokl, count(*), coalesce(sum(v.body), 0), coalesce(sum(v.pma), 0) from PojVykony v join "
         "unnest(?::int[]) s(dokl) on s.dokl = v.dokl where v.rok = ? group by v.dokl",
         [](const TBunky &q, TSouhrnDokladu &d) {
           d.vykonu = q.cti<qint32>(1);
           d.body = q.cti<double>(2);
           d.pma = q.cti<Currency>(3);
         });
  // A trip line whose transport code marks its price "Z" is written without its amount: the sums leave it out too.
  projdi(SDopravou,
         "select v.dokl, coalesce(sum(v.pma), 0) from PojVykony v join PojDoklady dh on dh.rok = v.rok and dh.dokl = "
         "v.dokl and dh.dokl = dh.ldoklpo and dh.typdok = '36' join PojDoklady36 h on h.dokId = dh.id join "
         "CisVZP_Doprava t on t.kod = h.kodDop and t.datz <= v.datVyk and t.datu >= v.datVyk join unnest(?::int[]) s(dokl) "
         "on s.dokl = v.dokl where v.rok = ? and t.pvkc = 'Z' group by v.dokl",
         [](const TBunky &q, TSouhrnDokladu &d) { d.pma -= q.cti<Currency>(1); });
  projdi(SLeciva,
         "select l.dokl, count(*), coalesce(sum(l.cena), 0) from PojLeciva l join unnest(?::int[]) s(dokl) on s.dokl = "
         "l.dokl where l.rok = ? group by l.dokl",
         [](const TBunky &q, TSouhrnDokladu &d) {
           d.leciv = q.cti<qint32>(1);
           d.cenaLeciv = q.cti<Currency>(2);
         });
  projdi(SDiagnozy,
         "select g.dokl, count(*) from PojDiagnozy g join unnest(?::int[]) s(dokl) on s.dokl = g.dokl where g.rok = ? and "
         "g.typ = 'O' group by g.dokl",
         [](const TBunky &q, TSouhrnDokladu &d) { d.diagnozO = q.cti<qint32>(1); });
  // A compensation counts only when its code has a batch code, so that the size is that of the file.
  projdi(SNahrady,
         "select n.dokl, count(*) filter (where n.typ = 'H'), count(distinct n.idVyk) filter (where n.typ = 'V') from "
         "PojNahrady n join CisNahrady c on c.kod = n.nah join unnest(?::int[]) s(dokl) on s.dokl = n.dokl where n.rok = ? "
         "and coalesce(c.kodNah, '') <> '' group by n.dokl",
         [](const TBunky &q, TSouhrnDokladu &d) {
           d.nahradH = q.cti<qint32>(1);
           d.nahradV = q.cti<qint32>(2);
         });
  // The indication group is carried by the header only; its price counts unless not to be billed.
  projdi(SPoukazy14,
         "select l.dokl, l.cena, l.konecnaCena, coalesce(l.neuctovat, 0) as neuctovat, l.id in (select "
         "s.indSkupinaLecId from PojDoklady14 s) as skupina, l.id = (select s.indSkupinaLecId from PojDoklady14 s join "
         "PojDoklady h on h.id = s.dokId where h.rok = dok.rok and h.dokl = dok.ldoklpo and h.ldoklpo = dok.ldoklpo) as "
         "vlastniSkupina from PojLeciva l join PojDoklady dok on dok.rok = l.rok and dok.dokl = l.dokl join "
         "unnest(?::int[]) s(dokl) on s.dokl = l.dokl where l.rok = ? and dok.typdok = '14'",
         [](const TBunky &q, TSouhrnDokladu &d) {
           const Currency cena = q.cti<Currency>(1);
           const bool neuctovat = q.cti<qint32>(3) == 1;
           if (q.cti<bool>(5)) {
             if (!neuctovat)
               d.zum14 += cena;
           } else if (!q.cti<bool>(4)) {
             ++d.radku14;
             if (!neuctovat)
               d.zum14 += !cena.isZero() ? cena : q.cti<Currency>(2);
           }
         });
  return s;
}

TPrispevekDokladu prispevek(const QString &typ, const TSouhrnDokladu &s, TDatoveRozhrani dr) {
  const int r = int(dr);
  TPrispevekDokladu p;
  auto vykony = [&](qint32 hlavicka, qint32 radek) {
    p.velikost += hlavicka + s.vykonu * radek;
    p.body += s.body;
    p.pma += s.pma;
  };
  auto leciva = [&](qint32 hlavicka, qint32 radek) {
    p.velikost += hlavicka + s.leciv * radek;
    p.zum += s.cenaLeciv;
  };
  // The other diagnoses and compensations the batch file carries: at most as many as the writer writes.
  auto seznamy = [&](int maxDiagnoz) { p.velikost += 9 * std::min(maxDiagnoz, s.diagnozO) + 5 * std::min(2, s.nahradH); };
  if (typ == QLatin1String("01") || typ == QLatin1String("01s")) {
    vykony(95, (typ == QLatin1String("01s") ? 35 : 31) + (r >= 19 ? 2 : 0));
    seznamy(4);
  } else if (typ == QLatin1String("03")) {
    leciva(69, r == 0 ? 40 : r <= 5 ? 42 : 47);
  } else if (typ == QLatin1String("03s")) {
    leciva(69, r == 0 ? 44 : 46);
  } else if (typ == QLatin1String("05")) {
    vykony(51, 32);
    p.velikost += 15 * s.nahradV;
  } else if (typ == QLatin1String("06")) {
    vykony(102, 18);
    seznamy(4);
  } else if (typ == QLatin1String("12")) {
    leciva(47 + 2, 16 + 2);
  } else if (typ == QLatin1String("14")) {
    // Each line with its CR LF, in the layouts the writer picks for the release.
    using hx::billing::kdav::VerzeDokladu14;
    using hx::billing::kdav::VerzePomucky14;
    const VerzeDokladu14 h = hx::billing::kdav::verzeDokladu14(dr);
    const VerzePomucky14 m = hx::billing::kdav::verzePomucky14(dr);
    p.velikost += (h == VerzeDokladu14::Zakladni ? 46 : h == VerzeDokladu14::DR62_092021 ? 134 : 54) + 2 +
                  s.radku14 * ((m == VerzePomucky14::Zakladni ? 17 : m == VerzePomucky14::DR62_012015 ? 19 : 20) + 2);
    p.zum += s.zum14;
  } else if (typ == QLatin1String("34")) {
    vykony((hx::billing::kdav::verzeDokladu34(dr) == hx::billing::kdav::VerzeDokladu34::DR6 ? 149 : 255) + 2, 18);
    seznamy(2);
  } else if (typ == QLatin1String("36")) {
    using hx::billing::kdav::VerzeDokladu36;
    using hx::billing::kdav::VerzeVykonu36;
    const VerzeDokladu36 h = hx::billing::kdav::verzeDokladu36(dr);
    const VerzeVykonu36 v = hx::billing::kdav::verzeVykonu36(dr);
    const int radek = v == VerzeVykonu36::DR6            ? 68
                      : v == VerzeVykonu36::DR62_072009    ? 122
                      : v == VerzeVykonu36::DR62_012010    ? 177
                                                           : 176;
    vykony((h == VerzeDokladu36::DR6 ? 51 : h == VerzeDokladu36::DR62 ? 59 : 68) + 2, radek + 2);
  } else if (typ == QLatin1String("80")) {
    p.velikost += 31 + 80 * s.vykonu;
  }
  return p;
}

} // namespace

TSestaveniDavek::TSestaveniDavek(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &nastaveni, TDatoveRozhrani dr,
                                 TRec_CisRada rada)
    : m_db(db), m_n(nastaveni), m_dr(dr), m_rada(rada) {}

TSestaveniDavek::~TSestaveniDavek() = default;

bool TSestaveniDavek::PokracujeDavka(const TRec_MD_Doklad &d, const TRec_PojDavky &b, TTypDeleniDavek typ) {
  const bool znak = (d.charDav == QLatin1String("1") && b.charakter == QLatin1String("P")) ||
                    (d.charDav == QLatin1String("2") && b.charakter == QLatin1String("O"));
  return d.kodPoj == b.kodpoj && d.druhPoj == b.druhpoj && znak && d.vydFond == b.vydFond &&
         d.druhPece == b.druhPece && d.druhUhrady == b.druhUhrady && d.pobocka == b.pobocka && d.typSaz == b.typSaz &&
         d.sazPozn == b.pozn && d.sazBod == b.sazbod && (d.sazIcp.isEmpty() || d.sazIcp == b.sazicp) &&
         (d.sazOdb.isEmpty() || d.sazOdb == b.sazodb) && d.typDav == b.typ && d.rok == b.rok &&
         !ZmenaObdobi(typ, d.mesic, b.mesic) && d.icz == b.icz;
}

TRec_PojDavky TSestaveniDavek::ZalozDavku(const TRec_MD_Doklad &d) const {
  TRec_PojDavky b;
  b.rok = d.rok;
  b.mesic = qint8(d.mesic);
  b.kodpoj = d.kodPoj;
  b.druhpoj = d.druhPoj;
  b.charakter = d.charDav == QLatin1String("2") ? QStringLiteral("O") : QStringLiteral("P");
  b.vydFond = d.vydFond;
  b.druhPece = d.druhPece;
  b.druhUhrady = d.druhUhrady;
  b.pobocka = d.pobocka;
  b.typSaz = d.typSaz;
  b.sazicp = d.sazIcp;
  b.sazodb = d.sazOdb;
  b.sazbod = d.sazBod;
  b.pozn = d.sazPozn;
  b.typ = d.typDav;
  b.icz = d.icz;
  b.datvyt = m_n.datVyuct;
  NastavVerzeDavky(b, m_dr);
  // The header written is 88 characters whenever the batch carries version texts.
  b.deldav = VelikostHlavickyDavky(b);
  return b;
}

TRec_PojDavky TSestaveniDavek::zalozZobrazenou(const TRec_MD_Doklad &d) const {
  TRec_PojDavky b = ZalozDavku(d);
  // The number the batch will get unless another run writes one first: it is drawn again under the lock when
  // the batch is written, and shown then.
  b.davka = ZjistiCisloDavky(b.rok, false);
  return b;
}

qint32 TSestaveniDavek::ZjistiCisloDavky(qint16 rok, bool vydat) const {
  // The series' own next number: a batch written with a number of its own outside the draw neither takes nor
  // pushes it.
  qint64 cislo = 0;
  const QString rada = QStringLiteral("PojDavky"), klic = QString::number(rok);
  const bool je = m_rada.hranice_do > 0 && m_rada.hranice_od <= m_rada.hranice_do &&
                  (vydat ? hx::data::VydejCisloRady(m_db, rada, klic, m_rada.hranice_od, m_rada.hranice_do, cislo)
                         : hx::data::NavrhCislaRady(m_db, rada, klic, m_rada.hranice_od, m_rada.hranice_do, cislo));
  if (!je)
    throw EHX_Databaze(QStringLiteral("Sestavení dávek dokladů: číselná řada dávek pracoviště (%1 - %2) je vyčerpána, "
                                      "další dávku nelze očíslovat.")
                           .arg(m_rada.hranice_od)
                           .arg(m_rada.hranice_do));
  return qint32(cislo);
}

void TSestaveniDavek::ulozDavku(TRec_PojDavky &b, const TKrokyVyuctovani &kroky) {
  m_transakce = std::make_unique<hx::data::Transakce>(m_db);
  // Two runs at once draw their numbers one after the other: the lock lasts until the batch is committed.
  // It is a lock of the batch table, which only a role that may write batches can take (an advisory
  // lock any login could take and keep); a wait that runs out names who holds the table.
  QString drzitele;
  if (!hx::data::zamkniRaduTabulky(m_db, QStringLiteral("PojDavky"), drzitele)) {
    m_transakce.reset();
    throw EHX_Databaze(QStringLiteral("Sestavení dávek dokladů: dávky právě zapisuje jiné spojení%1, dávku nelze očíslovat. "
                                      "Spusťte vyúčtování znovu, až zápis skončí.")
                           .arg(drzitele),
                       QStringLiteral("55P03"));
  }
  b.davka = ZjistiCisloDavky(b.rok, true);
  // The batch's documents are stamped in one statement; a document another run billed meanwhile (or one
  // deleted) fails the batch rather than landing in two batches.
  QSqlQuery st = hx::data::spust(
      m_db,
      QStringLiteral("update PojDoklady d set davka = ?, porDav = s.por from unnest(?::int[], ?::int[]) as s(dokl, por) "
                     "where d.rok = ? and d.dokl = s.dokl and (d.davka is null or d.davka = 0)"),
      {b.davka, PoleCisel(m_dokladyDavky), PoleCisel(m_poradiDavky), b.rok});
  if (st.numRowsAffected() != m_dokladyDavky.size())
    throw EHX_Databaze(QStringLiteral("Sestavení dávek dokladů: některé doklady dávky mezitím vyúčtovala jiná stanice "
                                      "nebo byly smazány, dávka nebyla uložena. Spusťte vyúčtování znovu."));
  if (kroky.predUlozenim)
    kroky.predUlozenim(b);
  QSqlQuery q = hx::data::spust(
      m_db,
      QStringLiteral("insert into PojDavky (rok, mesic, davka, charakter, typ, kodpoj, druhpoj, icz, pocet, pozn, body, "
                     "katb, pma, zum, pau, vydFond, druhPece, druhUhrady, pobocka, typSaz, sazicp, sazodb, sazdop, sazbod, "
                     "datvyt, deldav, datRoz1, datRoz2, stav, soubor) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?::numeric, ?::numeric, ?::numeric, ?, ?, ?, ?, ?, ?, ?, 0, ?::numeric, ?, ?, ?, ?, null, null) "
                     "returning id"),
      {b.rok, b.mesic, b.davka, b.charakter, b.typ, b.kodpoj, b.druhpoj, b.icz, b.pocet, b.pozn, b.body, b.katb,
       b.pma.toString(4, QLatin1Char('.')), b.zum.toString(4, QLatin1Char('.')), b.pau.toString(4, QLatin1Char('.')),
       b.vydFond, b.druhPece, b.druhUhrady, b.pobocka, b.typSaz, b.sazicp, b.sazodb,
       b.sazbod.toString(4, QLatin1Char('.')), b.datvyt.toDateTime(), b.deldav, b.datRoz1, b.datRoz2});
  if (q.next())
    b.id = q.value(0).toInt();
  m_transakce->commit();
  m_transakce.reset();
  if (m_nactene)
    m_nactene->zapisDavku(b.rok, b.davka, m_dokladyDavky);
  m_dokladyDavky.clear();
  m_poradiDavky.clear();
  if (kroky.zobrazSoucty)
    kroky.zobrazSoucty(b);
  PoleSestavenychDavek << b;
  PoleDavekProExport << b;
}

void TSestaveniDavek::pridejDoklad(const TRec_MD_Doklad &d, TRec_PojDavky &b) {
  const TPrispevekDokladu p = m_prispevky.value(d.dokl);
  ++b.pocet;
  b.deldav += p.velikost;
  b.body += p.body;
  b.pma += p.pma;
  b.zum += p.zum;
  if (d.mesic > b.mesic)
    b.mesic = qint8(d.mesic);
  m_dokladyDavky << d.dokl;
  m_poradiDavky << b.pocet;
}

bool TSestaveniDavek::SestavDavky(const QList<TRec_MD_Doklad> &doklady, const TKrokyVyuctovani &kroky,
                                  TDokladyBehu *nactene) {
  PoleSestavenychDavek.clear();
  PoleDavekProExport.clear();
  if (doklady.isEmpty())
    return true;
  m_nactene = nactene;
  // The caller's rows are not kept past the run.
  const struct Uvolni {
    TDokladyBehu *&p;
    ~Uvolni() { p = nullptr; }
  } uvolni{m_nactene};
  TRec_PojDavky davka;
  m_dokladyDavky.clear();
  m_poradiDavky.clear();
  qint16 rokSouhrnu = -1;
  try {
    for (qsizetype i = 0; i < doklady.size(); ++i) {
      const TRec_MD_Doklad &d = doklady[i];
      if (i == 0) {
        davka = zalozZobrazenou(d);
        if (kroky.zobrazDavku)
          kroky.zobrazDavku(davka);
        if (kroky.prvniDavka && !kroky.prvniDavka(davka))
          return false;
      } else {
        // A full batch takes no further chain; the new batch then meets the file-boundary test like any other,
        // so that batches of another insurer or rate never land in the file and invoice being collected.
        const bool plna = (davka.deldav >= MaxVelikostDavky || davka.pocet >= MaxPocetDokladu) && d.dokVykLec == 1;
        if (plna || !PokracujeDavka(d, davka, m_n.typDeleniDavek)) {
          ulozDavku(davka, kroky);
          davka = zalozZobrazenou(d);
          if (kroky.hraniceSouboru && !kroky.hraniceSouboru(davka))
            return false;
          if (kroky.zobrazDavku)
            kroky.zobrazDavku(davka);
        }
      }
      if (d.rok != rokSouhrnu) {
        rokSouhrnu = d.rok;
        // Rows that go to the files are read whole, and the sizes summed from them; without the files only the
        // sums are read.
        if (nactene) {
          QList<qint32> cisla;
          cisla.reserve(doklady.size());
          for (const TRec_MD_Doklad &x : doklady)
            if (x.rok == d.rok)
              cisla << x.dokl;
          nactene->nactiRok(m_db, d.rok, cisla);
        }
        const QHash<qint32, TSouhrnDokladu> souhrny = nactiSouhrny(m_db, d.rok, doklady, nactene);
        m_prispevky.clear();
        m_prispevky.reserve(doklady.size());
        for (const TRec_MD_Doklad &x : doklady)
          if (x.rok == d.rok)
            m_prispevky.insert(x.dokl, prispevek(x.typDok, souhrny.value(x.dokl), m_dr));
      }
      pridejDoklad(d, davka);
      if (kroky.zobrazSoucty)
        kroky.zobrazSoucty(davka);
      if (kroky.krok)
        kroky.krok(int(i + 1));
    }
    ulozDavku(davka, kroky);
  } catch (...) {
    m_transakce.reset();
    throw;
  }
  if (kroky.konecBehu)
    kroky.konecBehu();
  return true;
}

} // namespace hx::billing
