// The insurers codebook without its windows: checks, usage and writes.
#include "patients/register/pojistovny.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/records_vzp.h"
#include "codebooks/practice/ciselnik_data.h"
#include "patients/register/historie.h"

namespace hx::registr {

namespace {

QVariant cislo(qint32 n) { return n == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(n); }
QVariant logicka(bool b) { return qint16(b ? 1 : 0); }
QVariant text(const QString &t) { return hodnotaTextu(t); }

QString zpravaPouziti(const QString &uvod, const QStringList &tabulky) {
  return uvod + QStringLiteral("\n\n") + tabulky.join(QLatin1Char('\n'));
}

} // namespace

QStringList ZavislostiPojistovny(const QSqlDatabase &db, const QString &kodPoj) {
  // Table and column names are the program's; only the code is bound.
  static const struct {
    const char *tabulka;
    const char *sloupec;
    const char *titulek;
  } kTabulky[] = {
      {"Kartoteka", "kodPoj", "Kartotéka pacientů"},
      {"KartotekaPojisteni", "kodPoj", "Historie pojištění pacientů"},
      {"KartotekaRegistrace", "kodPoj", "Historie registrací pacientů"},
      {"PojDoklady", "kodpoj", "Doklady pro zdravotní pojišťovny"},
      {"PojDavky", "kodpoj", "Dávky dokladů"},
      {"Faktury", "platceKodPoj", "Faktury"},
      {"Podani", "kodPoj", "Elektronická podání"},
  };
  QStringList out;
  if (kodPoj.isEmpty())
    return out;
  for (const auto &t : kTabulky) {
    QSqlRecord r;
    if (hx::data::prvniRadek(db,
                             QStringLiteral("select 1 from %1 where %2 = ? limit 1")
                                 .arg(QLatin1String(t.tabulka), QLatin1String(t.sloupec)),
                             {kodPoj}, r))
      out << QString::fromUtf8(t.titulek);
  }
  return out;
}

ChybaZadani KontrolaPojistovny(const QSqlDatabase &db, const TRec_CisPoj &rec, qint32 idOpravovane,
                               const QString &puvodniKod) {
  if (rec.kodpoj.isEmpty())
    return {QStringLiteral("Kód zdravotní pojišťovny musí být vyplněn!"), QStringLiteral("E_KodPoj")};
  QSqlRecord r;
  if (hx::data::prvniRadek(db, QStringLiteral("select id from CisPojistovny where kodpoj = ? and id <> ? limit 1"),
                           {rec.kodpoj, idOpravovane}, r))
    return {QStringLiteral("Zadaný kód zdravotní pojišťovny již existuje!"), QStringLiteral("E_KodPoj")};
  if (idOpravovane != 0 && !puvodniKod.isEmpty() && rec.kodpoj != puvodniKod)
    if (const QStringList z = ZavislostiPojistovny(db, puvodniKod); !z.isEmpty())
      return {zpravaPouziti(QStringLiteral("Kód zdravotní pojišťovny nelze změnit z důvodu závislosti dalších záznamů!"), z),
              QStringLiteral("E_KodPoj")};
  if (rec.nazev.trimmed().isEmpty())
    return {QStringLiteral("Název zdravotní pojišťovny musí být vyplněn!"), QStringLiteral("E_Nazev")};
  return {};
}

bool JeNeuplnaAdresaPojistovny(const TRec_CisPoj &rec) {
  return rec.adr1.trimmed().isEmpty() || rec.ulice.trimmed().isEmpty() || rec.psc.trimmed().isEmpty() ||
         rec.mesto.trimmed().isEmpty();
}

ChybaZadani KontrolaPojistovnyDalsi(const TRec_CisPoj &rec) {
  if (!rec.vychoziKodDop.isEmpty()) {
    TRec_CisDOP d;
    d.kod = rec.vychoziKodDop;
    d.datz = TDateTime::today();
    if (!NactiRec_CisDOP(d))
      return {QStringLiteral("Zadaný kód dopravy neexistuje!"), QStringLiteral("E_VychoziKodDop")};
  }
  if (rec.elektronickePodani) {
    if (rec.typPortalu.trimmed().isEmpty())
      return {QStringLiteral("Typ portálu musí být vyplněn!"), QStringLiteral("E_TypPortalu")};
    if (rec.adresaBrany.trimmed().isEmpty())
      return {QStringLiteral("Adresa brány musí být vyplněna!"), QStringLiteral("E_AdresaBrany")};
  }
  return {};
}

void UpravPojistovnuProUlozeni(TRec_CisPoj &rec) {
  for (QString *t : {&rec.nazev, &rec.adr1, &rec.adr2, &rec.ulice, &rec.psc, &rec.mesto, &rec.kontakt, &rec.tel,
                     &rec.b_nazev, &rec.b_sidlo, &rec.b_ucet}) {
    qsizetype n = t->size();
    while (n > 0 && t->at(n - 1).isSpace())
      --n;
    t->truncate(n);
  }
}

QSqlRecord UlozPojistovnu(const QSqlDatabase &db, const TRec_CisPoj &rec, const QString &puvodniKod) {
  const hx::ciselniky::HodnotySloupcu hodnoty = {
      {QStringLiteral("kodpoj"), text(rec.kodpoj)},
      {QStringLiteral("kodpob"), text(rec.kodpob)},
      {QStringLiteral("nazev"), text(rec.nazev)},
      {QStringLiteral("iczico"), logicka(rec.iczico)},
      {QStringLiteral("ico"), text(rec.ico)},
      {QStringLiteral("dic"), text(rec.dic)},
      {QStringLiteral("dicSkupina"), text(rec.dicSkupina)},
      {QStringLiteral("adr1"), text(rec.adr1)},
      {QStringLiteral("adr2"), text(rec.adr2)},
      {QStringLiteral("ulice"), text(rec.ulice)},
      {QStringLiteral("mesto"), text(rec.mesto)},
      {QStringLiteral("psc"), text(rec.psc)},
      {QStringLiteral("kontakt"), text(rec.kontakt)},
      {QStringLiteral("tel"), text(rec.tel)},
      {QStringLiteral("b_kod"), text(rec.b_kod)},
      {QStringLiteral("b_nazev"), text(rec.b_nazev)},
      {QStringLiteral("b_ucet"), text(rec.b_ucet)},
      {QStringLiteral("b_sidlo"), text(rec.b_sidlo)},
      {QStringLiteral("b_ksym"), text(rec.b_ksym)},
      {QStringLiteral("b_dnysp"), cislo(rec.b_dnysp)},
      {QStringLiteral("exportKodpoj"), text(rec.exportKodpoj)},
      {QStringLiteral("ZumVPlneVysi"), logicka(rec.ZumVPlneVysi)},
      {QStringLiteral("adresnyBox"), text(rec.adresnyBox)},
      {QStringLiteral("cisloAdresy"), cislo(rec.cisloAdresy)},
      {QStringLiteral("vychoziKodDop"), text(rec.vychoziKodDop)},
      {QStringLiteral("elektronickePodani"), logicka(rec.elektronickePodani)},
      {QStringLiteral("typPortalu"), text(rec.typPortalu)},
      {QStringLiteral("zkratkaPoj"), text(rec.zkratkaPoj)},
      {QStringLiteral("adresaBrany"), text(rec.adresaBrany)},
      {QStringLiteral("vychoziPojistovna"), logicka(rec.vychoziPojistovna)},
  };
  if (rec.id == 0)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisPojistovny"), hodnoty);
  const QSqlRecord r = hx::ciselniky::upravRadek(db, QStringLiteral("CisPojistovny"), rec.id, hodnoty);
  if (!puvodniKod.isEmpty() && puvodniKod != rec.kodpoj)
    hx::data::spust(db, QStringLiteral("update CisSazby set kod_poj = ? where kod_poj = ?"), {rec.kodpoj, puvodniKod});
  return r;
}

void SmazPojistovnu(const QSqlDatabase &db, qint32 id, const QString &kodPoj) {
  hx::data::spust(db, QStringLiteral("delete from CisSazby where kod_poj = ?"), {kodPoj});
  hx::data::spust(db, QStringLiteral("delete from CisPojistovny where id = ?"), {id});
}

bool NactiPojistovnu(const QSqlDatabase &db, qint32 id, TRec_CisPoj &rec) {
  return hx::data::nactiRec(db, rec, {hx::data::Podminka::rovno(QStringLiteral("id"), id)});
}

} // namespace hx::registr
