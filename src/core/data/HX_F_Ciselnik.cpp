// Loading the in-memory codebooks and moving codes between them and the controls.
#include "core/data/HX_F_Ciselnik.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/prikazy.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString polozka(const QString &kod, const QString &hodnota) {
  QString t;
  t.reserve(kod.size() + 3 + hodnota.size());
  t.append(kod).append(QLatin1String(" - ")).append(hodnota);
  return t;
}

// Where an item stands in the loaded order: codes of one to eighteen digits 0–9 first, by their number, every
// other code after them.
struct MistoKodu {
  bool jinyKod = true;
  qint64 cislo = 0;
  bool operator<(const MistoKodu &o) const { return jinyKod != o.jinyKod ? !jinyKod : cislo < o.cislo; }
};

MistoKodu mistoKodu(const QString &kod) {
  if (kod.isEmpty() || kod.size() > 18)
    return {};
  qint64 cislo = 0;
  for (const QChar c : kod) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return {};
    cislo = cislo * 10 + (c.unicode() - u'0');
  }
  return {false, cislo};
}

// The rows in the loaded order, given the codes in the server's order by the code column: a stable sort keeps
// the server's collation between codes of one number ("01" and "1") and among all the other codes. Empty when
// the server's order already is the loaded one.
std::vector<qsizetype> poradiPodleCisel(const QStringList &kody) {
  std::vector<MistoKodu> mista;
  mista.reserve(std::size_t(kody.size()));
  for (const QString &k : kody)
    mista.push_back(mistoKodu(k));
  if (std::is_sorted(mista.cbegin(), mista.cend()))
    return {};
  std::vector<qsizetype> poradi(mista.size());
  for (std::size_t i = 0; i < poradi.size(); ++i)
    poradi[i] = qsizetype(i);
  std::stable_sort(poradi.begin(), poradi.end(),
                   [&](qsizetype a, qsizetype b) { return mista[std::size_t(a)] < mista[std::size_t(b)]; });
  return poradi;
}

void preskup(QStringList &seznam, qsizetype od, const std::vector<qsizetype> &poradi) {
  QStringList nove;
  nove.reserve(seznam.size());
  nove.append(seznam.mid(0, od));
  for (const qsizetype i : poradi)
    nove.append(std::move(seznam[od + i]));
  seznam = std::move(nove);
}

} // namespace

THX_F_Ciselnik::THX_F_Ciselnik(QObject *owner) : QObject(owner) {}

void THX_F_Ciselnik::Clear() {
  Kody.clear();
  Hodnoty.clear();
  PolozkyCiselniku.clear();
  VychoziKod.clear();
}

void THX_F_Ciselnik::Add(const QString &kod, const QString &hodnota, bool vychozi) {
  Kody << kod;
  Hodnoty << hodnota;
  PolozkyCiselniku << polozka(kod, hodnota);
  if (vychozi)
    VychoziKod = kod;
}

QSqlQuery THX_F_Ciselnik::dotazTabulky(const QString &tabulka, const QString &kodName) {
  if (!hx::data::jeIdentifikator(tabulka) || !hx::data::jeIdentifikator(kodName))
    throw EHX_Databaze(QStringLiteral("Neplatný název číselníku nebo sloupce: %1.%2").arg(tabulka, kodName));
  // The server sorts by the column alone, which its index or a plain sort serves; the rows then go to the
  // order the practice reads (`pridejRadky` with `podleCisel`).
  return hx::data::spust(hx::data::spojeniNacitani(),
                         QStringLiteral("select * from %1 order by %2").arg(tabulka, kodName));
}

bool THX_F_Ciselnik::naPrvniRadek(QSqlQuery &q) {
  if (!q.isActive() || !q.isSelect())
    return false;
  if (!q.isForwardOnly())
    return q.first();
  // A forward-only query cannot go back: it starts where it stands, or at its first row when not yet read.
  return q.at() == QSql::BeforeFirstRow ? q.next() : q.isValid();
}

int THX_F_Ciselnik::indexSloupce(const QSqlQuery &q, const QString &sloupec) {
  const int i = q.record().indexOf(sloupec);
  if (i < 0)
    throw EHX_Databaze(QStringLiteral("Číselník nemá sloupec %1.").arg(sloupec));
  return i;
}

QString THX_F_Ciselnik::textBunky(const QSqlQuery &q, int index) {
  if (const auto *v = dynamic_cast<const hx::data::PgVysledek *>(q.result()))
    return v->textBunky(index);
  return q.isNull(index) ? QString() : q.value(index).toString();
}

bool THX_F_Ciselnik::logickaHodnota(const QSqlQuery &q, int index) {
  // A Boolean column reads as "true"/"false", a bit column as its number.
  return !q.isNull(index) && PrevedTextNaLogickou(q.value(index).toString()).value_or(false);
}

void THX_F_Ciselnik::pridejRadky(QSqlQuery &q, const QString &kodName, const QStringList &hodnotaSloupce,
                                 bool slozenaHodnota, bool vychoziSloupec,
                                 const std::function<void(const QSqlQuery &)> &navic, QStringList *navicSeznam,
                                 bool podleCisel) {
  // The server folds column names to lower case, so names are matched without regard to case.
  const QSqlRecord sloupce = q.record();
  const int vychozi = vychoziSloupec ? sloupce.indexOf(QStringLiteral("vychozi")) : -1;
  const int kod = indexSloupce(q, kodName);
  // A composed value takes the named columns in the order the table has them.
  QList<int> casti;
  if (slozenaHodnota) {
    for (int i = 0; i < sloupce.count(); ++i)
      if (std::any_of(hodnotaSloupce.cbegin(), hodnotaSloupce.cend(),
                      [&](const QString &s) { return s.compare(sloupce.fieldName(i), Qt::CaseInsensitive) == 0; }))
        casti << i;
  } else {
    casti << indexSloupce(q, hodnotaSloupce.value(0));
  }
  // A result of the data layer is read straight from the server's text.
  const auto *vysledek = dynamic_cast<const hx::data::PgVysledek *>(q.result());
  const auto text = [&](int i) { return vysledek ? vysledek->textBunky(i) : textBunky(q, i); };
  const qsizetype prvni = Kody.size();
  const qsizetype prvniNavic = navicSeznam ? navicSeznam->size() : 0;
  // Which rows are defaults, while the order that decides the first of them may still change.
  std::vector<bool> vychoziRadky;
  if (const int radku = q.size(); radku > 0) {
    Kody.reserve(Kody.size() + radku);
    Hodnoty.reserve(Hodnoty.size() + radku);
    PolozkyCiselniku.reserve(PolozkyCiselniku.size() + radku);
  }
  do {
    const QString k = text(kod);
    QString hodnota;
    if (slozenaHodnota) {
      QStringList texty;
      for (const int i : std::as_const(casti)) {
        const QString t = text(i);
        if (!t.isEmpty())
          texty << t;
      }
      hodnota = texty.join(QLatin1Char(' '));
    } else {
      hodnota = text(casti.constFirst());
    }
    if (navic)
      navic(q);
    Kody << k;
    Hodnoty << hodnota;
    PolozkyCiselniku << polozka(k, hodnota);
    if (vychozi >= 0)
      vychoziRadky.push_back(logickaHodnota(q, vychozi));
  } while (q.next());
  if (podleCisel) {
    const std::vector<qsizetype> poradi = poradiPodleCisel(Kody.mid(prvni));
    if (!poradi.empty()) {
      preskup(Kody, prvni, poradi);
      preskup(Hodnoty, prvni, poradi);
      preskup(PolozkyCiselniku, prvni, poradi);
      if (navicSeznam)
        preskup(*navicSeznam, prvniNavic, poradi);
      if (!vychoziRadky.empty()) {
        std::vector<bool> podlePoradi;
        podlePoradi.reserve(poradi.size());
        for (const qsizetype i : poradi)
          podlePoradi.push_back(vychoziRadky[std::size_t(i)]);
        vychoziRadky = std::move(podlePoradi);
      }
    }
  }
  // The first default row gives the default code.
  if (VychoziKod.isEmpty()) {
    const auto v = std::find(vychoziRadky.cbegin(), vychoziRadky.cend(), true);
    if (v != vychoziRadky.cend())
      VychoziKod = Kody.at(prvni + (v - vychoziRadky.cbegin()));
  }
}

bool THX_F_Ciselnik::NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                                   const QString &hodnota_name) {
  Clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, {hodnota_name}, false, true, {}, nullptr, true);
  return true;
}

bool THX_F_Ciselnik::NactiCiselnikHodnoty(const QString &Ciselnik_TableName, const QString &kod_name,
                                          const QStringList &hodnoty_name) {
  Clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, hodnoty_name, true, true, {}, nullptr, true);
  return true;
}

bool THX_F_Ciselnik::NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name,
                                          const QString &hodnota_name) {
  Clear();
  if (!naPrvniRadek(DS_Ciselnik))
    return false;
  pridejRadky(DS_Ciselnik, kod_name, {hodnota_name}, false, true);
  return true;
}

bool THX_F_Ciselnik::Get(qint32 ItemIndex, QString &Kod, QString &Hodnota) const {
  if (ItemIndex < 0 || ItemIndex >= Kody.size())
    return false;
  Kod = Kody.at(ItemIndex);
  Hodnota = Hodnoty.at(ItemIndex);
  return true;
}

QString THX_F_Ciselnik::ZjistiKod_Index(qint32 ItemIndex) const { return Kody.value(ItemIndex); }

qint32 THX_F_Ciselnik::indexKodu(const QString &kod) const { return qint32(Kody.indexOf(kod)); }

QString THX_F_Ciselnik::ZjistiHodnotu_Kod(const QString &Kod) const { return Hodnoty.value(indexKodu(Kod)); }

bool THX_F_Ciselnik::KontrolaKod(const QString &Kod) const { return indexKodu(Kod) >= 0; }

THX_F_CisNahrady::THX_F_CisNahrady(QObject *owner) : THX_F_Ciselnik(owner) {}

bool THX_F_CisNahrady::NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                                     const QString &hodnota_name, const QString &kodNah_name) {
  Clear();
  KodyNah.clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  const int nahrada = indexSloupce(q, kodNah_name);
  pridejRadky(q, kod_name, {hodnota_name}, false, true,
              [&](const QSqlQuery &radek) { KodyNah << textBunky(radek, nahrada); }, &KodyNah, true);
  return true;
}

THX_F_CisNalezyUkony::THX_F_CisNalezyUkony(QObject *owner) : THX_F_Ciselnik(owner) {}

bool THX_F_CisNalezyUkony::NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name,
                                                const QString &hodnota_name, const QString &vychozi_name) {
  Kody.clear();
  Hodnoty.clear();
  PolozkyCiselniku.clear();
  VychoziUkony.clear();
  if (!naPrvniRadek(DS_Ciselnik))
    return false;
  const int vychozi = indexSloupce(DS_Ciselnik, vychozi_name);
  pridejRadky(DS_Ciselnik, kod_name, {hodnota_name}, false, false, [&](const QSqlQuery &radek) {
    VychoziUkony << (logickaHodnota(radek, vychozi) ? QStringLiteral("True") : QStringLiteral("False"));
  });
  return true;
}
