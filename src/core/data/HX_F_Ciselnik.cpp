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

namespace {

QString polozka(const QString &kod, const QString &hodnota) {
  QString t;
  t.reserve(kod.size() + 3 + hodnota.size());
  t.append(kod).append(QLatin1String(" - ")).append(hodnota);
  return t;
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
  // Codes of digits only go by their number (1, 2, … 10, 99), not as text (1, 10, 2); others as text after them.
  return hx::data::spust(hx::data::spojeniNacitani(),
                         QStringLiteral("select * from %1 order by case when %2::text ~ '^[0-9]{1,18}$' then %2::text::bigint end, %2")
                             .arg(tabulka, kodName));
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
                                 const std::function<void(const QSqlQuery &)> &navic) {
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
    // The first default row gives the default code.
    if (vychozi >= 0 && VychoziKod.isEmpty() && logickaHodnota(q, vychozi))
      VychoziKod = k;
  } while (q.next());
}

bool THX_F_Ciselnik::NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                                   const QString &hodnota_name) {
  Clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, {hodnota_name}, false, true);
  return true;
}

bool THX_F_Ciselnik::NactiCiselnikHodnoty(const QString &Ciselnik_TableName, const QString &kod_name,
                                          const QStringList &hodnoty_name) {
  Clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, hodnoty_name, true, true);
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
              [&](const QSqlQuery &radek) { KodyNah << textBunky(radek, nahrada); });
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
